/*
 * Turns a jump number into a scene name and then takes one of two ways. If the scene is already
 * loaded, just the menu, its buttons and the HUD change; if not, the name goes into the static
 * nameScene and a load begins. The delayed calls take no arguments and read nameScene when they
 * run, so it has to be set before they are scheduled. The update clears it once that scene is the
 * active one.
 */
#include "shell/switch_zone.h"

#include "minigames/coffee/cup_logic.h"
#include "minigames/coffee/ofer_card.h"
#include "minigames/lake/lake_manager.h"
#include "minigames/pots/gorshock.h"
#include "shell/animation_buttons.h"
#include "shell/closer_all_colider.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/slash_sceen.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"

#include "engine/scene/world.h"

namespace {

void hide(const engine::Ref<engine::Object>& o) {
    if (o) o->setActive(false);
}

bool shown(const std::string& scene) { return engine::scenes().isLoaded(scene); }

} // namespace

// ---- scene names and JumpTargets ------------------------------------------------------------------

bool SwitchZone::isLocationScene(std::string_view scene) { return targetOfLocation(scene) != 0; }

// Target 3 gives locationScenes[2], "SceneGard"; 6 gives an empty string, which both jump methods
// take as the sign to go nowhere.
std::string SwitchZone::sceneOfTarget(int target) {
    if (target >= 1 && target <= 5) return std::string(locationScenes[target - 1]);
    if (target == 10) return mainScene;
    return {};
}

// The inverse of sceneOfTarget for the locations: "SceneCafe" is at index 1 and gives 2. Zero is
// free to mean "no location" because targets start at 1.
int SwitchZone::targetOfLocation(std::string_view scene) {
    for (std::size_t i = 0; i < locationScenes.size(); ++i)
        if (locationScenes[i] == scene) return static_cast<int>(i) + 1;
    return 0;
}

int SwitchZone::resolve(int a) {
    return a == -1 ? targetOfLocation(ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index) : a;
}

// ---- set-up ---------------------------------------------------------------------------------------

void SwitchZone::start() {
    // A component without its own StartInv leaves the shared one as an earlier scene set it.
    if (StartInv) StartInvs = StartInv;
    // Stat fills these statics in its awake, so it must have been created before this runs. The
    // menu is the third child of the transition object; with fewer than three children the
    // reference stays empty and hideMenu does nothing.
    anim = Stat::anims;
    menu = anim && anim->childCount() > 2 ? engine::Ref<engine::Object>(anim->child(2))
                                          : engine::Ref<engine::Object>();
    panel = Stat::panels;
}

void SwitchZone::update() {
    if (!nameScene.empty() && engine::scenes().active() == nameScene) nameScene.clear();
}

// ---- jumps ----------------------------------------------------------------------------------------

void SwitchZone::leaveMiniGames() {
    hide(LakeManager::panels);
    hide(LakeManager::OutButts);
    hide(OferCard::panelSucceeds);
    hide(OferCard::OutButs);
    hide(Gorshock::succeedPanels);
    hide(Gorshock::OutButs);
}

void SwitchZone::CameraMove(int a) {
    leaveMiniGames();
    CupLogic::clear();
    int target = resolve(a);
    std::string scene = sceneOfTarget(target);
    // An unknown target, or -1 when the return scene is no location, ends here; by then the
    // mini-game panels are already hidden and the cup is emptied.
    if (scene.empty()) return;

    if (shown(scene)) {
        // Already there: the menu goes and the HUD comes back; the home skips the menu's fade.
        if (target != 1) menuFades();
        // The delay gives the menu's clip a quarter of a second to play before SetBack switches
        // its object off.
        invoke(&SwitchZone::SetBack, settleDelay);
        return;
    }
    nameScene = scene;
    if (target == 10) {
        shell::playClip(anim, "OutOfScene");
        // The load waits for the same delay, so that the out-animation is seen before the scene
        // goes.
        invoke(&SwitchZone::WeitMethod, settleDelay);
        hideMenu();
        return;
    }
    PoolObject::spinLoadAnimation->StartAnimation(nameScene);
}

// Unlike CameraMove, it leaves the mini-game panels as they are, and a location that is not loaded
// yet loads at once without the curtain.
void SwitchZone::CameraJump(int a) {
    CupLogic::clear();
    int target = resolve(a);
    std::string scene = sceneOfTarget(target);
    if (scene.empty()) return;

    if (!shown(scene)) {
        nameScene = scene;
        if (target == 10) {
            shell::playClip(anim, "OutOfScene");
            invoke(&SwitchZone::WeitMethod, settleDelay);
        } else {
            WeitMethod();
        }
        hideMenu();
        return;
    }
    if (target != 10) CloserAllColider::ClickOn();
    // Only 1 to 5 and 10 get this far. Home and café switch the buttons off; garden, store and the
    // main scene fade the menu and bring the buttons on; the tent (5) just fades the menu.
    if (target <= 2) {
        if (animationButtons) animationButtons->SetOff();
    } else {
        menuFades();
        if (target != 5) buttonsOn();
    }
    invoke(&SwitchZone::SetBack, settleDelay);
}

void SwitchZone::SetBack() {
    if (panel) panel->setActive(true);
    hideMenu();
}

void SwitchZone::WeitMethod() {
    engine::scenes().load(nameScene);
    // The routine gets its own copy of the name, because update clears nameScene as soon as the
    // scene is active, which may be before the watch has ended.
    run(watchButtons(nameScene));
}

// The time counter runs from 0 to 1 over buttonWatchSeconds: a frame of 0.02 s adds 0.002, so
// after about 500 such frames, or ten seconds, the watch gives up and the buttons stay as they
// are.
engine::Routine SwitchZone::watchButtons(std::string scene) {
    // The load happens at the end of this frame; the buttons come back in the first frame that shows it.
    for (float t = 0; t < 1; t += engine::time().deltaTime / buttonWatchSeconds) {
        if (shown(scene)) {
            buttonsOn();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// Here nothing waits for the scene to show: animation, buttons and HUD are started right after the
// load is requested. The buttons are looked up on the parent of the shared jump menu, not taken
// from animationButtons.
void SwitchZone::WeitMethodns() {
    engine::scenes().load(nameScene);
    shell::playClip(anim, "inOfScene");
    if (PoolObject::JumpMenueStatic)
        if (auto* holder = PoolObject::JumpMenueStatic->parent())
            if (auto* buttons = holder->find<AnimationButtons>()) buttons->PlayOn();
    if (panel) panel->setActive(true);
}

void SwitchZone::WeitLoadSceneMethod() { menuFades(); }

void SwitchZone::WeitLoadSceneMethodIn() { SlashSceen::ComeIn(); }

void SwitchZone::LoadFromInvent() {
    nameScene = engine::scenes().active();
    engine::scenes().load(ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index);
    shell::playClip(Stat::anims, "inOfScene");
}

void SwitchZone::ReloadScene(const std::string& scene) { engine::scenes().load(scene); }

// ---- the menu -------------------------------------------------------------------------------------

void SwitchZone::menuFades() { shell::playClip(menu, "DaedFon"); }

void SwitchZone::hideMenu() { hide(menu); }

void SwitchZone::buttonsOn() {
    if (animationButtons) animationButtons->PlayOn();
}
