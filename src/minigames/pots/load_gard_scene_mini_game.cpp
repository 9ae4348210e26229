/*
 * On a press, calls ConvasController, stores the garden's name in the loader's shared index and
 * loads the game scene.
 */
#include "minigames/pots/load_gard_scene_mini_game.h"

#include "engine/scene/world.h"
#include "shell/convas_controller.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

void LoadGardSceneMiniGame::onPress(const engine::Touch&) {
    ConvasController::LoadGorshockConvas();
    ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index = returnScene;
    engine::scenes().load(gameScene);
}
