// The album scene. The canvas holds, back to front: the backdrop, the sheet with its pages (page 0:
// the photo cards), the way back, and the zoom (its dimmed backdrop and the shared zoom view), so a
// zoomed photo lies over everything and a tap anywhere puts it back.

#include "scenes/album.h"
#include "scenes/hints.h"

#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "scenes/store_panel.h"
#include "shell/localized_text.h"
#include "shell/scene_albom.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"
#include "story/get_close_photo.h"
#include "widgets/kit.h"

#include <algorithm>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 cellSize{360, 270}; ///< a card on the sheet
constexpr float sheetInset = 28;   ///< from the window's edge to the sheet
constexpr float sheetTop = 168;    ///< clear of the way back
constexpr float hintInset = 34;    ///< between a locked card's edge and its hint
constexpr float hintSize = 36;     ///< in the card's own units (a card is drawn at 3/4)
constexpr const char* border = "story/album/border";

/// Keeps the album's last row from lying under Tavi's bubble: while the bubble shows, the grid's
/// foot grows by as much as the bubble rises into it, so that the last cards scroll up above it.
class RoomForHint : public engine::Component {
public:
    Ref<Object> bubble;         ///< the hint's bubble, hidden once read
    Ref<ui::GridLayout> layout; ///< the grid's cards
    Ref<ui::Rect> viewport;     ///< the grid's visible window
    float foot = 0;             ///< the grid's own padding below its last row

    void lateUpdate() override {
        auto* b = bubble.tryGet();
        auto* l = layout.tryGet();
        auto* v = viewport.tryGet();
        if (!l || !v) return;
        float room = 0;
        if (b && b->activeInHierarchy())
            if (auto* r = b->find<ui::Rect>())
                room = std::max(0.0f, r->worldRect().max().y - v->worldRect().min.y);
        if (l->padding.bottom != foot + room) l->padding.bottom = foot + room;
    }
};

/// A photo's paper border, laid over its edge.
ui::Image& addBorder(Object& parent, const char* name) {
    auto& b = widgets::addImage(parent, name, border);
    b.type = ui::Image::Type::Sliced;
    b.takesTouches = false;
    return b;
}

/// One card in its grid cell: its picture at its own size, scaled down to the cell.
void buildCard(Object& cell, const AlbumCard& c, Ref<ui::Image> zoomView, Ref<ui::Image> backdrop) {
    const auto& t = widgets::theme();
    auto& card = cell.addChild(c.name);
    auto& picture = card.add<ui::Image>();
    picture.setSprite(engine::render::assets().sprite(c.picture));
    picture.setNativeSize();
    const Vec2 size = picture.rect().size();
    const float s = cellSize.x / size.x;
    card.localScale = {s, s, 1};

    // 0: the paper border; 1: a strip of tape holding it to the page; 2: the hint of a locked card
    addBorder(card, "Border").rect().fillParent(-3);
    auto& tape = widgets::addImage(card, "Tape", "story/album/tape");
    tape.takesTouches = false;
    tape.setNativeSize();
    widgets::place(tape.object(), {0.5f, 1}, {0, 0}, tape.rect().size() / s * 0.75f);

    auto& hint = card.addChild("Hint");
    widgets::stretch(hint, hintInset, hintInset, hintInset, hintInset + 80);
    auto style = t.body;
    style.size = hintSize;
    auto& label = hint.add<ui::Label>();
    label.style = style;
    label.color = t.paper.light;
    label.takesTouches = false;
    auto& lock = widgets::addImage(hint, "Lock", "ui/icon_lock");
    lock.takesTouches = false;
    lock.preserveAspect = true;
    lock.color = t.paper.light;
    widgets::place(lock.object(), {0.5f, 1}, {0, 56}, {64, 64});
    hint.setActive(false);

    auto& button = card.add<ui::Button>();
    auto& photo = card.add<GetClosePhoto>();
    photo.check = c.kind == AlbumCard::AlwaysOpen;
    photo.checkLocation = c.kind == AlbumCard::Location;
    photo.checkAdventCalendar = c.kind == AlbumCard::Advent;
    photo.imageMain = zoomView;
    photo.imageMainBack = backdrop;
    Ref<GetClosePhoto> photoRef(photo);
    button.onClick.add(photo, [photoRef] {
        if (auto* p = photoRef.tryGet()) p->ClosePhoto();
    });
}

} // namespace

const std::vector<AlbumCard>& albumCards() {
    static const std::vector<AlbumCard> cards = {
        {"Home", "story/album/home", AlbumCard::AlwaysOpen},
        {"Ch2", "story/album/ch2"},
        {"Ch2_2", "story/album/ch2_2"},
        {"Ch4", "story/album/ch4"},
        {"Ch3", "story/album/ch3"},
        {"Ch1", "story/album/ch1"},
        {"Ch1_2", "story/album/ch1_2"},
        {"Ch2_3", "story/album/ch2_3"},
        {"Ch5", "story/album/ch5"},
        {"Ch6", "story/album/ch6"},
        {"Ch6_2", "story/album/ch6_2"},
        {"Ch7", "story/album/ch7"},
        {"Ch8", "story/album/ch8"},
        {"Ch8_2", "story/album/ch8_2"},
        {"Ch14", "story/album/ch14"},
        {"Ch14_2", "story/album/ch14_2"},
        {"Ch16", "story/album/ch16"},
        {"Store", "story/album/store", AlbumCard::Location},
        {"Chill", "story/album/chill", AlbumCard::Location},
        {"Advent", "story/album/advent", AlbumCard::Advent},
    };
    return cards;
}

void buildAlbumScene(engine::Scene& scene) {
    const auto& t = widgets::theme();
    // The album covers the location's HUD; the way back to a location shows it again.
    if (auto* hud = Stat::panels.tryGet()) hud->setActive(false);

    auto& canvasObject = scene.create("Album Canvas");
    canvasObject.add<ui::Canvas>().order = ui::Canvas::panelOrder;

    auto& sheet =
        *widgets::page(canvasObject, t.lilac.shade, sheetInset, sheetInset, sheetInset, sheetTop).sheet;

    // The way back, and the album's name beside it.
    auto& way = canvasObject.addChild("Way Back");
    widgets::stretch(way, 0, 0, 0, 0);
    auto& zone = way.add<SwitchZone>();
    Ref<SwitchZone> zoneRef(zone);
    auto& top = buildWayBack(way, [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    });
    top.child("Coins").setActive(false);
    auto& title = widgets::addLabel(top, "Title", "", t.title);
    title.color = t.paper.light;
    title.object().add<shell::LocalizedText>("AlbumTitle");
    widgets::place(title.object(), {0.5f, 1}, {0, -28 - t.roundButtonSize * 0.5f},
                   {900, t.title.size * 1.4f});

    // Tavi's word on the album, under the zoom.
    auto hint =
        buildHintBubble(canvasObject, {.name = "Album", .keys = hintKeys("Album", 3), .offset = {0, 40}});

    // The zoom: the backdrop that dims the album and catches the tap back, and the zoom view.
    auto& zoom = canvasObject.addChild("Zoom");
    widgets::stretch(zoom, 0, 0, 0, 0);
    auto& dim = zoom.addChild("Dim").add<ui::Image>();
    widgets::stretch(dim.object(), 0, 0, 0, 0);
    dim.color = engine::colors::clear;
    dim.takesTouches = false;
    auto& back = dim.object().add<ui::Button>();
    back.pressedScale = 1;
    auto& view = zoom.addChild("View").add<ui::Image>();
    widgets::place(view.object(), {0, 0}, {0, 0}, {10, 10});
    view.color = engine::colors::clear;
    view.takesTouches = false;
    auto& well = view.object().addChild("Frame").add<ui::Image>();
    well.color = t.paper.light;
    well.takesTouches = false;
    widgets::place(well.object(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& photo = well.object().addChild("Photo").add<ui::Image>();
    photo.takesTouches = false;
    photo.color = engine::colors::clear;
    widgets::place(photo.object(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& edge = addBorder(view.object(), "Border");
    widgets::place(edge.object(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    view.object().setActive(false);
    back.onClick.add(back, [] {
        if (auto* card = GetClosePhoto::image.tryGet())
            if (auto* p = card->object().find<GetClosePhoto>()) p->ClosePhotoBack();
    });

    // The pages; the one chosen before the album was opened shows.
    auto& pages = sheet.addChild("Pages");
    widgets::stretch(pages, 0, 0, 0, 0);
    pages.add<SceneAlbom>();
    auto& photos = pages.addChild("Photos");
    widgets::stretch(photos, 0, 0, 0, 0);
    photos.setActive(false);
    auto grid = widgets::grid(photos, {.cellSize = cellSize, .spacing = 44, .padding = 44});
    widgets::stretch(*grid.root, 12, 24, 12, 24);
    auto& room = grid.root->add<RoomForHint>();
    room.bubble = &hint.root->child(0);
    room.layout = grid.content->get<ui::GridLayout>();
    room.viewport = grid.rect;
    room.foot = room.layout->padding.bottom;
    Ref<ui::Image> viewRef(view), dimRef(dim);
    for (const auto& c : albumCards()) {
        auto& cell = grid.content->addChild(std::string(c.name) + " Cell");
        ui::Rect::of(cell).setSize(cellSize);
        buildCard(cell, c, viewRef, dimRef);
    }
}

} // namespace scenes
