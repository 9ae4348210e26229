#pragma once
/// The location HUD: the coin counter, the jump menu's map button, the album, the achievements and the
/// daily gifts, the store and the inventory, settings, the photo and the view-clearing eye, hugging the
/// window's edges. The buttons of screens that are not built yet are made too, each in a hidden holder, so no
/// visible control is ever dead.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <functional>

namespace scenes {

/// What the HUD's buttons do; the bootstrap scene wires them to the menus.
struct HudActions {
    std::function<void()> openJumpMenu;
    std::function<void()> openSettings;
    std::function<void()> takePhoto;
    std::function<void()> openNews;
};

struct Hud {
    engine::Ref<engine::Object> root;          ///< `Stat.panels`
    engine::Ref<engine::Object> mapButton;     ///< opens the jump menu
    engine::Ref<engine::Object> storeMenu;     ///< the store button's place
    engine::Ref<engine::Object> inventoryMenu; ///< the inventory button's place
    engine::Ref<engine::Object> achievementsButton;
    engine::Ref<engine::Object> achievementBadge; ///< on the achievements button
    engine::Ref<engine::Object> calendarButton;   ///< hidden until the calendar shows it
    engine::Ref<engine::Object> albumButton;
    engine::Ref<engine::Object> bookBadge;
};

/// Builds the HUD under `canvas`.
Hud buildHud(engine::Object& canvas, const HudActions& actions);

} // namespace scenes
