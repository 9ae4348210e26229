/*
 * Builds the ordered list of timed steps that the scene-change benchmarks replay on a GameSession.
 * Each step is a closure that drives the session and returns milliseconds. The order matters: a
 * step starts where the one before left the game, and the last three need the home to be showing,
 * so the list is to be run from front to back.
 */
#include "scene_changes.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "platform/store.h"
#include "scenes/blender_game.h"
#include "scenes/coffee_scene.h"
#include "scenes/lake_scene.h"
#include "scenes/pots_game.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/switch_zone.h"
#include "story/comic_manager.h"

#include <stdexcept>

namespace bench {

namespace {

using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

Change toScene(const std::string& scene) {
    // The name is captured by copy because the closure outlives the reference, which may be bound
    // to a temporary.
    return {scene, [scene](GameSession& g) { return g.enter(scene, 3); }};
}

} // namespace

std::vector<Change> everyChange() {
    std::vector<Change> out;
    for (auto scene : SwitchZone::locationScenes)
        if (scene != "SceneHome") out.push_back(toScene(std::string(scene)));
    // "SceneHome" is listed seven times in all, so a caller that groups times by name gets seven
    // samples of it per round.
    out.push_back(toScene("SceneHome"));
    out.push_back({"store", [](GameSession& g) { return g.openStore(1, 3); }});
    out.push_back({"inventory", [](GameSession& g) { return g.openInventory(0, 3); }});
    out.push_back(toScene("SceneHome"));
    for (const char* scene : {Loader::albumScene, scenes::lakeScene, scenes::potsScene, scenes::blenderScene,
                              scenes::coffeeScene}) {
        out.push_back(toScene(scene));
        out.push_back(toScene("SceneHome"));
    }
    // The floor: as many frames of the home as a change runs, with nothing changed.
    out.push_back({"no change", [](GameSession& g) { return g.frames(4); }});
    out.push_back({"comic opened", [](GameSession& g) {
                       auto& s = g.host().store();
                       s.setInt("ComicCount", 1);
                       s.setString("Date", "");
                       ComicManager::OpenPages = true;
                       return g.frames(4);
                   }});
    out.push_back({"comic closed", [](GameSession& g) {
                       auto* book = g.host().world().findOfType<ComicManager>();
                       if (!book) throw std::runtime_error("the home has no comic book");
                       // The clock starts after the lookup and takes in CloseBook itself, which
                       // the time returned by frames would leave out.
                       auto t0 = Clock::now();
                       book->CloseBook();
                       g.frames(3);
                       return millisecondsSince(t0);
                   }});
    return out;
}

} // namespace bench
