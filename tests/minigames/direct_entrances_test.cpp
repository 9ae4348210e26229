// The mini-games' direct entrances and the small pieces beside them: the pots and coffee shortcuts,
// the replay of the parts effect, the free-dragged machine piece and the fish made touchable again.
#include "engine/engine.h"
#include "engine/input/touch.h"
#include "engine/physics/box_collider.h"
#include "minigames/coffee/bot_stoper.h"
#include "minigames/coffee/cofe_mashine.h"
#include "minigames/lake/move_trash.h"
#include "minigames/pots/animation_for_parts.h"
#include "minigames/pots/load_gard_scene_mini_game.h"
#include "minigames/pots/part_manager.h"
#include "shell/convas_controller.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

#include <gtest/gtest.h>

using namespace engine;
using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

namespace {

constexpr float frame = 1.0f / 60;

// A small world with a map scene and the canvases an entrance switches, rebuilt for each case so
// that nothing carries over.
struct Map {
    Engine engine;
    // Bound to the engine's world, so engine must stay declared above it: members are initialised
    // in the order of their declaration.
    World& w = engine.world();
    Object* main = nullptr;
    Object* pots = nullptr;
    Object* coffee = nullptr;

    Map() {
        // The game scenes are registered by name with empty builders. An entrance can load them,
        // and the test sees which one became active without building a real game.
        for (const char* game : {"GorshockGame", "CofeMashineScene"}) w.addScene(game, [](Scene&) {});
        w.addScene("Map", [](Scene&) {});
        // The objects below are created in the active scene, so the map has to be loaded first.
        w.loadNow("Map");
        main = &w.activeScene().create("Main");
        pots = &w.activeScene().create("Pots Canvas");
        coffee = &w.activeScene().create("Coffee Canvas");
        // Both game canvases start switched off, so the one found on after the press was opened by
        // the entrance.
        pots->setActive(false);
        coffee->setActive(false);
        // These pointers are static and refer to objects of this engine; each new Map points them
        // at its own.
        ConvasController::_mainConvass = main;
        ConvasController::_GorshockConvass = pots;
        ConvasController::_CofeMashineConvass = coffee;
        // A starting value that is neither of the expected ways back, so the test notices when the
        // press leaves it alone.
        Loader::index = "SceneHome";
    }
};

TEST(DirectEntrance, OpensItsGameAtOnceWithItsCanvasAndTheWayBack) {
    struct Case {
        const char* game;
        const char* back;
        bool potsCanvas;
    };
    for (auto c : {Case{"GorshockGame", "SceneGard", true}, Case{"CofeMashineScene", "SceneCafe", false}}) {
        SCOPED_TRACE(c.game);
        Map map;
        auto& entrance = map.w.activeScene().create("Entrance");
        if (c.potsCanvas)
            entrance.add<LoadGardSceneMiniGame>().onPress(Touch{});
        else
            entrance.add<CofeMashine>().onPress(Touch{});
        // The canvases and the way back change during the press itself, before the engine has
        // taken a step; the scene is checked after the step below.
        EXPECT_FALSE(map.main->activeSelf());
        EXPECT_EQ(map.pots->activeSelf(), c.potsCanvas);
        EXPECT_EQ(map.coffee->activeSelf(), !c.potsCanvas);
        EXPECT_EQ(Loader::index, c.back);
        map.engine.step(frame);
        EXPECT_EQ(map.w.activeSceneName(), c.game);
    }
}

TEST(AnimationForParts, PutsEveryListedEffectsPartsBackInTheirPlaces) {
    Map map;
    auto& scene = map.w.activeScene();
    auto& effect = scene.create("Effect");
    auto& partA = effect.addChild("1");
    auto& partB = effect.addChild("2");
    partA.localPosition = {1, 2, 0};
    partB.localPosition = {-3, 1, 0};
    effect.add<PartManager>().part = {&partA, &partB};
    auto& button = scene.create("Replay");
    auto& replay = button.add<AnimationForParts>();
    // The second object has no PartManager, and the replay must pass over it without stopping.
    replay.objects = {&effect, &scene.create("No effect here")};
    map.engine.step(frame); // the effect records where its parts belong
    partA.setActive(false);
    partB.setActive(false);
    partA.localPosition = {9, 9, 0};
    partB.localPosition = {-9, -9, 0};
    // By now the parts are switched off and far from home, so the places checked below can come
    // only from what the effect recorded in the step above.
    replay.onPress(Touch{});
    EXPECT_FLOAT_EQ(partA.position().x, 1);
    EXPECT_FLOAT_EQ(partA.position().y, 2);
    EXPECT_FLOAT_EQ(partB.position().x, -3);
    EXPECT_FLOAT_EQ(partB.position().y, 1);
}

TEST(BotStoper, FollowsTheFingerWithoutJumpingAndStaysUpright) {
    Map map;
    auto& piece = map.w.activeScene().create("Stopper");
    piece.localPosition = {2, 1, 4};
    auto& drag = piece.add<BotStoper>();
    Touch t;
    // The finger lands half a unit left of and below the piece at (2, 1). That offset is kept, so
    // a finger at (3.5, -1.5) puts the piece at (4, -1), and its depth stays 4 although the touch
    // has depth 0.
    t.world = {1.5f, 0.5f, 0};
    drag.onPress(t);
    t.world = {3.5f, -1.5f, 0};
    drag.onDrag(t);
    drag.onRelease(t);
    EXPECT_FLOAT_EQ(piece.position().x, 4);
    EXPECT_FLOAT_EQ(piece.position().y, -1);
    EXPECT_FLOAT_EQ(piece.position().z, 4);
    // Turned after the release, so it is the physics step and not the drag that has to set it
    // upright again.
    piece.setRotation(30);
    map.engine.step(0.05f); // two physics steps
    EXPECT_FLOAT_EQ(piece.rotation(), 0);
}

TEST(ActivationFish, SwitchesOnTheTouchAreasOfEveryFishAfterTheFirstThreeChildren) {
    Map map;
    auto& scene = map.w.activeScene();
    auto& shoal = scene.create("Fish");
    // Filled fish by fish with three areas each, so area k of fish i sits at i * 3 + k: area 1 of
    // fish 3 is entry 10.
    std::vector<Collider*> areas;
    for (int i = 0; i < 5; ++i) {
        auto& fish = shoal.addChild("Fish " + std::to_string(i));
        for (int k = 0; k < 3; ++k) {
            auto& area = fish.addChild("Area " + std::to_string(k)).add<BoxCollider>();
            area.setEnabled(false);
            areas.push_back(&area);
        }
    }
    auto& litter = scene.create("Litter").add<MoveTrash>();
    litter.fish = &shoal;
    // Set beforehand so that the call can be seen to clear it.
    MoveTrash::checkMouse = true;
    litter.ActivationFish();
    // Of the fifteen areas four come on: the first two of fish 3 and of fish 4. The third area of
    // a fish stays off, as do the first three children altogether.
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(areas[i * 3 + k]->enabled(), i >= 3 && k < 2) << "fish " << i << " area " << k;
    EXPECT_FALSE(MoveTrash::checkMouse);
}

} // namespace
