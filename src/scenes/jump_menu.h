#pragma once
/// The jump menu: a postcard of each of the five locations; a tap goes there behind the curtain. The
/// store and the tent are locked until bought, and their buy button sits on the card's lock.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class AnimationButtons;
class BuyLocation;
class SwitchZone;

namespace scenes {

struct JumpMenu {
    engine::Ref<engine::Object> transition; ///< `Stat.anims`: child 1 a notice, child 2 the menu's panel
    engine::Ref<engine::Object> panel;      ///< the menu's panel (`SwitchZone.menu`)
    engine::Ref<engine::Object> holder;     ///< `PoolObject.JumpMenue`: always shown, with the switch
    engine::Ref<SwitchZone> zone;
    engine::Ref<AnimationButtons> buttons;
    engine::Ref<BuyLocation> store, chill;
};

/// Builds the transition object and the menu under `canvas`; `hud` is hidden while the menu is open.
JumpMenu buildJumpMenu(engine::Object& canvas, engine::Ref<engine::Object> hud);

/// Opens the menu: its fade undone, its buttons faded in, the purchases read again, the HUD hidden.
void openJumpMenu(const JumpMenu& menu);

} // namespace scenes
