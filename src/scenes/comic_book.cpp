#include "scenes/comic_book.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "shell/localized_text.h"
#include "story/animations_for_cinimatic.h"
#include "story/comic_manager.h"
#include "story/comic_page.h"
#include "story/open_start_book.h"
#include "widgets/kit.h"

#include <fmt/format.h>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

/// The drawn page: the caption's band runs across its top, above the panels.
constexpr Vec2 pageShape{1600, 1000};
constexpr float captionTop = 22, captionHeight = 118, captionSide = 40;

/// Fractions of the page from its bottom left, for what the game lays over the picture.
engine::ui::Rect& onPage(Object& o, Vec2 min, Vec2 max) {
    auto& rect = engine::ui::Rect::of(o);
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, 0};
    return rect;
}

/// The page's text in a narrator's box along the top of the sheet.
void caption(Object& page, const std::string& key) {
    const auto& t = widgets::theme();
    auto& box = widgets::addImage(page, "Caption", "story/comic/caption");
    box.takesTouches = false;
    onPage(box.object(), {captionSide / pageShape.x, 1 - (captionTop + captionHeight) / pageShape.y},
           {1 - captionSide / pageShape.x, 1 - captionTop / pageShape.y});
    auto style = t.body;
    auto& label = widgets::addLabel(box.object(), "Text", "", style);
    widgets::stretch(label.object(), 34, 10, 34, 10);
    widgets::fitWithin(label);
    label.object().add<shell::LocalizedText>(key);
}

/// The round control at the sheet's lower right that turns the page (or closes the book).
engine::ui::Button& turnButton(Object& page, bool last) {
    auto round = widgets::roundButton(page, {.icon = last ? "ui/icon_close" : "ui/icon_back"});
    round.root->name = last ? "Close" : "Next";
    const float size = widgets::theme().roundButtonSize;
    auto& rect = *round.rect;
    rect.anchorMin = rect.anchorMax = {1, 0};
    rect.anchoredPosition = {-size * 0.35f, size * 0.35f};
    // The back arrow, turned round, points on.
    if (!last && round.icon) round.icon->object().localScale.x = -1;
    return *round.button;
}

Object& page(Object& chapter, int c, int p, const Ref<engine::audio::AudioSource>& sound) {
    auto& o = chapter.addChild(fmt::format("Page {}", p));
    auto& sheet = o.add<ComicPage>();
    sheet.shape = pageShape;
    // The first page opens with the book's own sound.
    sheet.swing = p > 1;
    sheet.sound = sound;
    auto& picture = widgets::addImage(o, "Picture", comicPagePicture(c, p));
    picture.takesTouches = true; // a touch on the page stays on the page
    widgets::stretch(picture.object(), 0, 0, 0, 0);
    caption(o, comicPageKey(c, p));
    o.setActive(false);
    return o;
}

/// The rain that drips through the roof on the first chapter's last page, a drop at a time, when the
/// picture is touched. Places are fractions of the page from its bottom left.
void drips(Object& page) {
    auto& sequence = page.child("Picture").add<AnimationsForCinimatic>();
    constexpr Vec2 size{40, 56};
    for (float y : {0.74f, 0.6f, 0.46f, 0.32f, 0.2f}) {
        auto& drop = widgets::addImage(page, "Drip", "story/comic/drip");
        drop.takesTouches = false;
        onPage(drop.object(), {0.623f, y}, {0.623f, y});
        engine::ui::Rect::of(drop.object()).sizeDelta = size;
        drop.object().setActive(false);
        sequence.objects.emplace_back(drop.object());
    }
}

} // namespace

std::string comicPagePicture(int chapter, int page) {
    return fmt::format("story/comic/page_{}{}", chapter, page);
}

std::string comicPageKey(int chapter, int page) { return fmt::format("ComicPage{}{}", chapter, page); }

Object& buildComicBook(engine::Scene& scene) {
    const auto& t = widgets::theme();
    auto& book = scene.create("Comic book");
    // Over the HUD and the hints, under the menus and the day's prompts: the closed book on the lawn
    // must not reach through a panel that is open above it.
    book.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder - 10;
    auto& manager = book.add<ComicManager>();
    auto& sound = book.add<engine::audio::AudioSource>();
    book.add<ComicBookSound>();
    const Ref<engine::audio::AudioSource> soundRef(sound);

    // Child 0: the open book over a dimmed scene, one child per chapter.
    auto& chapters = book.addChild("Chapters");
    widgets::stretch(chapters, 0, 0, 0, 0);
    auto& dim = chapters.add<engine::ui::Image>();
    dim.color = {t.ink.r, t.ink.g, t.ink.b, 0.72f};
    dim.takesTouches = true;
    chapters.setActive(false);
    for (int c = 1; c <= comicChapters; ++c) {
        auto& chapter = chapters.addChild(fmt::format("Chapter {}", c));
        widgets::stretch(chapter, 0, 0, 0, 0);
        chapter.setActive(false);
        manager.chapters.emplace_back(chapter);
        std::vector<Object*> pages;
        for (int p = 1; p <= comicPagesPerChapter; ++p) pages.push_back(&page(chapter, c, p, soundRef));
        if (c == 1) drips(*pages.back());
        for (int p = 0; p < comicPagesPerChapter; ++p) {
            const bool last = p + 1 == comicPagesPerChapter;
            auto& button = turnButton(*pages[static_cast<std::size_t>(p)], last);
            if (c == 1) {
                // The first chapter walks its pages with the book's own control.
                manager.parts.emplace_back(*pages[static_cast<std::size_t>(p)]);
                button.onClick.add(manager, [&manager] { manager.TurnPage(); });
            } else if (last) {
                button.onClick.add(manager, [&manager] { manager.CloseBook(); });
            } else {
                Ref<Object> from(*pages[static_cast<std::size_t>(p)]),
                    to(*pages[static_cast<std::size_t>(p + 1)]);
                button.onClick.add(manager, [from, to] {
                    if (from) from->setActive(false);
                    if (to) to->setActive(true);
                });
            }
        }
    }

    // Child 1: the closed book, which pulses while a chapter is due.
    auto& cover = book.addChild("Cover");
    widgets::stretch(cover, 0, 0, 0, 0);
    auto& open = widgets::addImage(cover, "Open", "story/comic/cover");
    open.preserveAspect = true;
    // At the left, under the HUD's column of round buttons and clear of the visitors.
    widgets::place(open.object(), {0, 0.5f}, {250, 10}, {220, 220});
    open.object().add<engine::ui::Button>();
    open.object().add<OpenStartBook>();

    book.setActive(false);
    return book;
}

} // namespace scenes
