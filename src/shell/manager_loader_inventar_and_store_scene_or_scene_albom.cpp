/*
 * Carries the player from a location to the store, album or season scenes. A request stores what
 * to open in static fields, which outlive this component's scene, and findLocation then records
 * the way back. Only if a location is loaded does a delayed call start the load, settleDelay
 * seconds later.
 */
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

#include "minigames/coffee/cup_logic.h"
#include "shell/camera_follow.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/scene_albom.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"

#include "engine/scene/world.h"
#include "platform/log.h"

#include <cmath>

namespace {

const platform::Log logger("SceneLoader");

} // namespace

using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

void Loader::start() { buttonsStat = Stat::panels; }

// Does more than test: it overwrites the return scene with the first match in the order of the
// loaded scenes. Without a match the earlier value stays.
bool Loader::findLocation() {
    for (engine::Scene* scene : engine::world().loadedScenes()) {
        if (SwitchZone::isLocationScene(scene->name)) {
            index = scene->name;
            return true;
        }
    }
    return false;
}

// ---- return trips ---------------------------------------------------------------------------------

void Loader::ChangeIndexOfOpenInventarOrStore(int j) {
    shell::playClip(Stat::anims, "OutOfScene");
    indexInventOrStore = j;
    // The test must run now, while the location is still loaded, since the load that follows may
    // replace it.
    if (findLocation()) invoke(&Loader::openStoreAndInventory, settleDelay);
}

void Loader::ChangeIndexOfOpenAlbom(int j) {
    SceneAlbom::sceneIndexLoad = j;
    shell::playClip(Stat::anims, "OutOfScene");
    CameraFollow::check = true;
    if (findLocation()) invoke(&Loader::openAlbum, settleDelay);
}

void Loader::ChangeIndexOfOpenSesons() {
    shell::playClip(Stat::anims, "OutOfScene");
    CameraFollow::check = true;
    if (findLocation()) invoke(&Loader::openSeason, settleDelay);
}

// Plays no out-animation, unlike the other trips. The name is stored before the delayed call,
// which takes no argument and reads it from the static field.
void Loader::ChangeIndexOfOpenSesons(const std::string& nameSeasonScene) {
    CameraFollow::check = true;
    sceneSeasonName = nameSeasonScene;
    if (findLocation()) invoke(&Loader::openSeason, settleDelay);
    if (Stat::panels) Stat::panels->setActive(false);
}

void Loader::openStoreAndInventory() { LoadSceneAsync(storeAndInventoryScene); }

void Loader::openAlbum() { engine::scenes().load(albumScene); }

// The name is read when the delay ends, so a change made within that quarter second decides which
// scene opens.
void Loader::openSeason() { PoolObject::spinLoadAnimation->StartAnimation(sceneSeasonName); }

// ---- loads ----------------------------------------------------------------------------------------

void Loader::LoadSceneAsync(const std::string& sceneName) { run(loadWhenReady(sceneName)); }

// The name is taken by value because the routine runs on over later frames, when the caller's
// string may be gone; openStoreAndInventory passes only a temporary.
engine::Routine Loader::loadWhenReady(std::string scene) {
    auto load = engine::scenes().loadAsync(scene);
    // Holds the finished scene back until the loop releases it; without that release the load
    // would never be done and the loop would not end.
    load->allowActivation = false;
    // The progress is logged when its whole percentage changes, not every frame.
    int logged = -1;
    while (!load->done()) {
        const int percent = static_cast<int>(std::lround(load->progress * 100));
        // The remembered value starts at -1, which differs from every real percentage, so 0% is
        // logged as well.
        if (percent != logged) logger.info("loading {}: {}%", scene, percent);
        logged = percent;
        // At 0.9 the scene is ready and waits only for leave to come in.
        if (load->progress >= 0.9f) load->allowActivation = true;
        co_await engine::nextFrame();
    }
}

void Loader::BackScene() { CupLogic::clear(); }

void Loader::ReloadSceen() { engine::scenes().loadAsync(engine::scenes().active()); }
