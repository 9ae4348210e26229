/*
 * Ties each scene name to the function that fills that scene, with the location scenes sharing one
 * builder that differs only by an index.
 */
#include "scenes/scenes.h"

#include "scenes/album.h"
#include "scenes/blender_game.h"
#include "scenes/coffee_scene.h"
#include "scenes/home_startup.h"
#include "scenes/lake_scene.h"
#include "scenes/location.h"
#include "scenes/pots_game.h"
#include "scenes/store_scene.h"
#include "scenes/talk_panel.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

namespace scenes {

void registerAll(engine::World& world) {
    world.addScene("Bootstrap", buildBootstrap);
    world.addScene("SceneHome", [](engine::Scene& s) {
        buildLocation(s, 0);
        buildHomeStartup(s);
        // After the play-day count, which the day's draw of who talks reads.
        buildTalkPanel(s);
    });
    // The index is copied into the inner builder because the parameter is gone once this helper
    // returns; `world` is used only while registering, so a reference is enough.
    auto location = [&world](const char* name, int index) {
        world.addScene(name, [index](engine::Scene& s) {
            buildLocation(s, index);
            buildTalkPanel(s);
        });
    };
    // Home takes index 0 above, so these continue from 1: "SceneGard" runs `buildLocation(s, 2)`,
    // then adds the talk panel.
    location("SceneCafe", 1);
    location("SceneGard", 2);
    location("SceneStore", 3);
    location("SceneTent", 4);
    world.addScene(storeScene, buildStoreScene);
    world.addScene(lakeScene, buildLakeScene);
    world.addScene(potsScene, buildPotsGame);
    world.addScene(blenderScene, buildBlenderGame);
    world.addScene(coffeeScene, buildCoffeeScene);
    world.addScene(ManagerLoaderInventarAndStoreSceneOrSceneAlbom::albumScene, buildAlbumScene);
}

} // namespace scenes
