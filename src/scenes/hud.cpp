// The HUD's children are addressed by index from elsewhere, so their order is fixed:
//
//   0 Left        0 Coins (the counter)   1 Tasks (place: the day's task card)   2 Map (jump menu)
//                 3 Achievements (with its badge)   4 Calendar (shown by the calendar once the first
//                 run is over, while a gift is left)   5 Album
//   1 Right       0 Store (place)   1 Inventory (place)   2 Settings   3 Screenshot   4 News
//   2 Later       hidden: the buttons of screens still to come
//   3 Hide        clears the HUD for an unobstructed view
//   4 Season      place of the season banner (held hidden)
//   5 Show        brings the HUD back after Hide (hidden; not tagged "Button")
//
// A play-day prompt hides 0, 1/0 to 1/3, 3 and 4 and shows them again when it closes; the slides of a
// first visit switch off the buttons of 0/2, 1/0, 1/1 and 3. The places 0/1, 1/0, 1/1 and 4 stay shown
// themselves and hold their future buttons under a hidden child, so showing them again never brings
// a dead button to the screen.

#include "scenes/hud.h"
#include "scenes/hints.h"

#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "items/game.h"
#include "platform/store.h"
#include "progress/task_check_button.h"
#include "shell/closer_all_colider.h"
#include "shell/hide_maine_button.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

using engine::Object;
using engine::Vec2;

constexpr float edge = 28;    ///< from the window's edge to the HUD's buttons
constexpr float button = 120; ///< the HUD's round buttons
constexpr float spacing = 20; ///< between neighbouring buttons

Object& group(Object& parent, const char* name) {
    auto& o = parent.addChild(name);
    widgets::stretch(o, 0, 0, 0, 0);
    return o;
}

/// A round HUD button at `anchor` of the window, `offset` in from it.
widgets::RoundButton hudButton(Object& parent, const char* name, const char* icon, Vec2 anchor, Vec2 offset,
                               std::function<void()> onClick, float size = button) {
    auto b = widgets::roundButton(parent, {.icon = icon, .size = size, .onClick = std::move(onClick)});
    b.root->name = name;
    b.root->tag = CloserAllColider::buttonTag;
    widgets::place(*b.root, anchor, offset, {size, size});
    return b;
}

/// A place that stays shown and holds a button of a screen still to come under a hidden child.
Object& heldPlace(Object& parent, const char* name) {
    auto& place = group(parent, name);
    group(place, "Held").setActive(false);
    return place;
}

} // namespace

Hud buildHud(Object& canvas, const HudActions& actions) {
    const auto& t = widgets::theme();
    auto& hud = group(canvas, "HUD");
    hud.add<engine::ui::AlphaGroup>();
    Hud h{hud};

    const Vec2 topLeft{0, 1}, bottomLeft{0, 0}, topRight{1, 1}, bottomRight{1, 0};
    const float step = button + spacing;

    // 0: the left edge
    auto& left = group(hud, "Left");
    auto coins = widgets::coinCounter(left, engine::host().store().getInt("Money", 0));
    coins.root->name = "Coins";
    // Shown, not pressed: touches go through it to the location.
    coins.coin->takesTouches = false;
    coins.amount->takesTouches = false;
    if (auto* face = coins.root->find<engine::ui::Image>()) face->takesTouches = false;
    widgets::place(*coins.root, topLeft, {edge, -edge}, coins.rect->sizeDelta);
    // The balance's own component keeps the number up to date; the pill fits itself to it.
    hud.add<Game>().Ui = coins.amount;
    auto& tasks = heldPlace(left, "Tasks");
    auto task = hudButton(tasks, "Task", "hud/icon_tasks", topLeft, {edge, -edge - 100}, {});
    // Beside the task button, a tag that says so once all the tasks are done.
    auto& doneTag = task.root->addChild("AllDone");
    widgets::place(doneTag, {1, 0.5f}, {12 + 400, 0}, {400, 92});
    auto& doneFace = doneTag.add<engine::ui::Image>();
    doneFace.setSprite(engine::render::assets().sprite("ui/counter"));
    doneFace.type = engine::ui::Image::Type::Sliced;
    doneFace.takesTouches = false;
    auto& doneText = widgets::addLabel(doneTag, "Text", "", t.caption);
    widgets::stretch(doneText.object(), 24, 12, 24, 10);
    widgets::fitWithin(doneText);
    doneTag.setActive(false);
    auto& check = task.root->add<TaskCheckButton>();
    check.text = doneText;
    check.shown = doneTag;
    auto map = hudButton(left, "Map", "hud/icon_map", bottomLeft, {edge, edge}, actions.openJumpMenu, 136);
    h.mapButton = map.root;
    // Down the left edge, under the task's place.
    auto achievements =
        hudButton(left, "Achievements", "hud/icon_achievements", topLeft, {edge, -edge - 100 - step}, {});
    h.achievementsButton = achievements.root;
    h.achievementBadge = widgets::badge(*achievements.root, widgets::BadgeKind::Dot).root;
    h.achievementBadge->setActive(false);
    auto calendar =
        hudButton(left, "Calendar", "hud/icon_calendar", topLeft, {edge, -edge - 100 - 2 * step}, {});
    calendar.root->setActive(false);
    h.calendarButton = calendar.root;
    // Beside the map, at the foot of the left edge.
    auto album = hudButton(left, "Album", "hud/icon_album", bottomLeft, {edge + 136 + spacing, edge + 8}, {});
    h.albumButton = album.root;
    addHintMark(*album.root, "Album", {10, 10});

    // 1: the right edge
    auto& right = group(hud, "Right");
    auto& store = heldPlace(right, "Store");
    hudButton(store, "StoreButton", "hud/icon_shop", bottomRight, {-edge, edge}, {}, 144);
    h.storeMenu = store;
    auto& inventory = heldPlace(right, "Inventory");
    hudButton(inventory, "InventoryButton", "hud/icon_inventory", bottomRight, {-edge - 164, edge}, {});
    h.inventoryMenu = inventory;
    hudButton(right, "Settings", "hud/icon_settings", topRight, {-edge, -edge}, actions.openSettings);
    hudButton(right, "Screenshot", "hud/icon_camera", topRight, {-edge - step, -edge}, actions.takePhoto);
    hudButton(right, "News", "hud/icon_news", topRight, {-edge, -edge - step}, actions.openNews);

    // 2: the buttons of the screens still to come
    auto& later = group(hud, "Later");
    float y = edge + 160;
    for (const char* name :
         {"Plus", "Season2048", "AdventCalendar", "ToyMachine", "FlowerCare", "Book", "StoreClothes"}) {
        auto b = hudButton(later, name, "ui/icon_back", bottomLeft, {edge, y}, {});
        if (std::string_view(name) == "Book")
            h.bookBadge = widgets::badge(*b.root, widgets::BadgeKind::Dot).root;
        y += step;
    }
    later.setActive(false);

    // 3: clear the view; 4: the season's place; 5: the way back from a clear view
    auto hide = hudButton(hud, "Hide", "hud/icon_eye", topRight, {-edge - 2 * step, -edge}, {});
    auto& season = heldPlace(hud, "Season");
    auto& banner = season.child(0).addChild("SeasonBanner");
    widgets::place(banner, {0.5f, 1}, {0, -edge}, {420, t.pillHeight});
    auto show = hudButton(hud, "Show", "hud/icon_eye_closed", topRight, {-edge, -edge}, {});
    show.root->tag.clear();
    show.root->setActive(false);

    auto& hider = hud.add<HideMaineButton>();
    hider.menue = left;
    hider.store = right;
    hider.frog = *hide.root;
    hider.seesontask = season;
    hider.show = *show.root;
    engine::Ref<HideMaineButton> hiderRef(hider);
    hide.button->onClick.add(hider, [hiderRef] { hiderRef->Hide(); });
    show.button->onClick.add(hider, [hiderRef] { hiderRef->Show(); });
    return h;
}

} // namespace scenes
