// The news panel's layout:
//
//   News                 kept shown (its NewsManager watches the quit)
//     Sheet              opens and closes
//       Backdrop, Paper (title, close), Page (the scroll view; its content holds "Permanent", the
//       page's root), Waiting (the loading animation), Offline (the no-connection notice),
//       Fresh (`Controller`: the up-to-date stamp), Hint (`cells`: the scroll hint), FreeCoins;
//       Nothing, over the page, says that no copy is kept while the notice stands over an empty page.
//
// The page's root, the free coins and their count lie outside `Controller` and `cells`, so a page
// built from the device's copy is readable and the coins are reachable with no connection at all.

#include "scenes/news_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "services/free_coins.h"
#include "services/news/load_animation_for_news.h"
#include "services/news/news_manager.h"
#include "services/news/scene_object_serializer.h"
#include "shell/localized_text.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
namespace ui = engine::ui;

constexpr float sheetWidth = 1360;
constexpr float sheetHeight = 1000;
constexpr float pageWidth = 1200;  ///< the page is laid out for this width
constexpr float pageHeight = 1640; ///< and this height
constexpr float footHeight = 120;

ui::Label& text(Object& parent, const char* name, const char* key, const engine::text::Style& style) {
    auto& label = widgets::addLabel(parent, name, "", style);
    label.object().add<shell::LocalizedText>(key);
    return label;
}

/// Shows its object while the notice of no connection stands over an empty page: with no copy of the
/// page on the device there is nothing to read, and the sheet says so.
class NothingKept : public engine::Component {
public:
    Ref<Object> notice, page, words;
    void lateUpdate() override {
        auto* n = notice.tryGet();
        auto* p = page.tryGet();
        auto* w = words.tryGet();
        if (!n || !p || !w) return;
        const bool show = n->activeSelf() && p->childCount() == 0;
        if (w->activeSelf() != show) w->setActive(show);
    }
};

} // namespace

NewsPanel buildNewsPanel(Object& canvas, Ref<Object> hud) {
    const auto& t = widgets::theme();
    auto& root = canvas.addChild("News");
    widgets::stretch(root, 0, 0, 0, 0);
    auto window = widgets::modal(
        root, {.name = "Sheet", .sheet = "Paper", .size = {sheetWidth, sheetHeight}, .onClosed = [hud] {
                   if (auto* h = hud.tryGet()) h->setActive(true);
               }});
    auto& sheetHolder = *window.root;
    auto& paper = window.sheet;
    auto& title = text(*paper.root, "Title", "NewsTitle", t.title);
    widgets::place(title.object(), {0.5f, 1}, {0, -44}, {sheetWidth - 2 * (t.minTouch + t.padding), 70});
    widgets::fitWithin(title);

    // The page: scrolled inside the sheet, above the foot.
    auto& body = paper.root->addChild("Body");
    widgets::stretch(body, t.padding, t.padding + footHeight + t.gap, t.padding, 150);
    auto scroll = widgets::scrollList(body, {.spacing = 0, .padding = 0});
    scroll.root->name = "Page";
    auto& page = scroll.content->addChild("Permanent");
    widgets::place(page, {0.5f, 1}, {0, 0}, {pageWidth, pageHeight});
    auto& usage = root.add<ExampleUsage>();
    usage.permanentObject = page;
    usage.fileName = "news1.json";

    // The loading animation, beside the title so that it never hides the page: three lily pads trading
    // places with a free spot. The stamp of a page that is up to date takes its place.
    const engine::Vec2 corner{-t.minTouch - t.padding - 92, -64};
    auto& waiting = paper.root->addChild("Waiting");
    widgets::place(waiting, {1, 1}, corner, {190, 84});
    auto& pads = waiting.addChild("Pads");
    widgets::place(pads, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& loader = pads.add<LoadAnimationForNews>();
    for (int i = 0; i < 3; ++i) {
        auto& pad =
            widgets::addImage(pads, "Pad" + std::to_string(i), i == 1 ? "ui/lily_pad_bloom" : "ui/lily_pad");
        widgets::place(pad.object(), {0.5f, 0.5f}, {0, 0}, {52, 52});
        pad.preserveAspect = true;
        pad.object().localPosition = {-64.0f + 64.0f * static_cast<float>(i), 8, 0};
        loader._objects.emplace_back(pad.object());
    }
    loader._transitPoaition = {64, 40, 0};
    loader.speed = 2.5f;
    loader.Initialization();

    // The notice over the device's copy when the page cannot be had.
    auto& offline = paper.root->addChild("Offline");
    widgets::place(offline, {0.5f, 1}, {0, -116}, {760, 56});
    auto& offlinePill = widgets::addImage(offline, "Back", "ui/pill_paper");
    widgets::stretch(offlinePill.object(), 0, 0, 0, 0);
    auto& offlineText = text(offline, "Text", "NewsOffline", t.caption);
    widgets::stretch(offlineText.object(), 30, 0, 30, 0);
    widgets::fitWithin(offlineText);

    auto& nothing = text(body, "Nothing", "NewsNothingKept", t.body);
    widgets::place(nothing.object(), {0.5f, 0.5f}, {0, 0}, {pageWidth - 2 * t.padding, 200});
    widgets::fitWithin(nothing);
    nothing.object().setActive(false);
    auto& nothingKept = paper.root->add<NothingKept>();
    nothingKept.notice = offline;
    nothingKept.page = page;
    nothingKept.words = nothing.object();

    // The stamp of a page that is up to date.
    auto& fresh = paper.root->addChild("Fresh");
    widgets::place(fresh, {1, 1}, corner, {64, 64});
    widgets::addImage(fresh, "Mark", "ui/check_badge");
    widgets::stretch(fresh.child("Mark"), 0, 0, 0, 0);

    // The scroll hint at the foot of the page, away while a load runs.
    auto& hintHolder = body.addChild("Cells");
    widgets::stretch(hintHolder, 0, 0, 0, 0);
    auto& hint = widgets::addImage(hintHolder, "Hint", "ui/icon_next");
    widgets::place(hint.object(), {1, 0}, {-20, 30}, {40, 40});
    hint.object().localRotation = -90;
    hint.takesTouches = false;

    // The free coins: three a play day, with the count beside them.
    auto& foot = paper.root->addChild("FreeCoins");
    widgets::place(foot, {0.5f, 0}, {0, t.padding}, {sheetWidth - 2 * t.padding, footHeight});
    auto& rule = widgets::addImage(foot, "Rule", "");
    rule.color = {t.ink.r, t.ink.g, t.ink.b, 0.25f};
    widgets::place(rule.object(), {0.5f, 1}, {0, 0}, {sheetWidth - 2 * t.padding - 120, 3});
    auto coins = widgets::pillButton(foot, {.text = "", .width = 520});
    coins.root->name = "Button";
    widgets::place(*coins.root, {0.5f, 0.5f}, {-90, -6}, coins.rect->sizeDelta);
    coins.label->object().add<shell::LocalizedText>("NewsFreeCoins");
    auto& discount = coins.root->add<DiscountController>();
    Ref<DiscountController> discountRef(discount);
    coins.button->onClick.add([discountRef] {
        if (auto* d = discountRef.tryGet()) d->PlayAdd();
    });
    auto& count = widgets::addLabel(foot, "Count", "", t.heading);
    widgets::place(count.object(), {0.5f, 0.5f}, {260, -6}, {160, 80});
    count.object().add<NewsCountWatched>();

    auto& manager = root.add<NewsManager>();
    manager.usage1 = usage;
    manager.loadAnimation = waiting;
    manager.notConnection = offline;
    manager.Controller = fresh;
    manager.cells = hintHolder;
    auto& first = sheetHolder.add<FirstEnterNews>();
    first._permonent = page;
    first._permonentScroll = *scroll.root;

    offline.setActive(false);
    fresh.setActive(false);
    sheetHolder.setActive(false);
    return {root, sheetHolder};
}

void openNewsPanel(const NewsPanel& panel) {
    auto* sheet = panel.sheet.tryGet();
    if (!sheet) return;
    sheet->setActive(true);
    if (auto* m = panel.root->find<NewsManager>()) m->LoadAll();
}

} // namespace scenes
