/*
 * Readies the canvas and stores the scene to return to before it loads the game scene.
 */
#include "minigames/coffee/cofe_mashine.h"

#include "engine/scene/world.h"
#include "shell/convas_controller.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

void CofeMashine::onPress(const engine::Touch&) {
    ConvasController::LoadCofeMashineConvas();
    ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index = returnScene;
    engine::scenes().load(gameScene);
}
