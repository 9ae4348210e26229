#include "scenes/scenes.h"

#include "scenes/album.h"
#include "scenes/blender_game.h"
#include "scenes/coffee_scene.h"
#include "scenes/home_startup.h"
#include "scenes/lake_scene.h"
#include "scenes/location.h"
#include "scenes/pots_game.h"
#include "scenes/store_scene.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

namespace scenes {

void registerAll(engine::World& world) {
    world.addScene("Bootstrap", buildBootstrap);
    world.addScene("SceneHome", [](engine::Scene& s) {
        buildLocation(s, 0);
        buildHomeStartup(s);
    });
    world.addScene("SceneCafe", [](engine::Scene& s) { buildLocation(s, 1); });
    world.addScene("SceneGard", [](engine::Scene& s) { buildLocation(s, 2); });
    world.addScene("SceneStore", [](engine::Scene& s) { buildLocation(s, 3); });
    world.addScene("SceneTent", [](engine::Scene& s) { buildLocation(s, 4); });
    world.addScene(storeScene, buildStoreScene);
    world.addScene(lakeScene, buildLakeScene);
    world.addScene(potsScene, buildPotsGame);
    world.addScene(blenderScene, buildBlenderGame);
    world.addScene(coffeeScene, buildCoffeeScene);
    world.addScene(ManagerLoaderInventarAndStoreSceneOrSceneAlbom::albumScene, buildAlbumScene);
}

} // namespace scenes
