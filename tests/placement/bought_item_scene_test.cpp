// The road's end in the real home scene: an item waiting to be placed replaces the starter of its slot,
// blinks where that stood, and stays placed after the game is started again.
#include "../shell/shell_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "placement/add_play_buy.h"
#include "placement/buy_animation.h"
#include "placement/sprite_list.h"
#include "platform/store.h"
#include "scenes/scenes.h"
#include "shell/camera_follow.h"
#include "shell/camera_manager.h"
#include "shell/game_manager.h"
#include "shell/pool_object.h"

#include <gtest/gtest.h>

namespace {

TEST(PlacementInTheHome, ABoughtItemIsShownWhereTheOldOneStoodBlinksAndStaysAfterARestart) {
    shell::testing::ShellHost game;
    game.linkData({"items", "art", "Items", "Localization"});
    scenes::registerAll(game.host->world());
    // A game past its first run, with 181 bought.
    auto& store = game.host->store();
    store.setInt("check", 1);
    store.setString("indToAdder", GameManager::StarterItems);
    std::string owned = GameManager::StarterItems;
    owned += "I181";
    store.setString("allIndexOfBuyedProduct", owned);
    game.show([](engine::Scene& s) {
        auto& canvas = s.create("Start image canvas");
        canvas.add<BuyAnimation>();
        PoolObject::StartImageConvasStatic = canvas;
    });
    game.host->world().keep(*PoolObject::StartImageConvasStatic);
    CameraManager::index = 1;
    CameraManager::indexId = 181;
    game.host->world().loadNow("SceneHome");
    game.frames();

    ASSERT_GE(SpriteListHome::Sprites.size(), 181u);
    engine::Object* bought = SpriteListHome::Sprites[180].tryGet();
    engine::Object* old = SpriteListHome::Sprites[179].tryGet();
    ASSERT_TRUE(bought && old);
    EXPECT_EQ(bought->name, "181");
    EXPECT_TRUE(bought->activeInHierarchy());
    EXPECT_FALSE(old->activeInHierarchy());
    EXPECT_EQ(bought->position(), old->position());
    EXPECT_EQ(CameraManager::index, 0);
    EXPECT_EQ(AddPlayBuy::id, 181) << "the view's turn is asked for";
    auto& picture = bought->child(0).get<engine::render::SpriteRenderer>();
    game.frames(20);
    EXPECT_LT(picture.color.a, 0.8f) << "it blinks";
    game.frames(200);
    EXPECT_EQ(picture.color.a, 1);

    std::string placed = game.host->store().getString("indToAdder");
    EXPECT_NE(placed.find("I181"), std::string::npos) << placed;
    EXPECT_EQ(placed.find("I180"), std::string::npos) << placed;
    PoolObject::StartImageConvasStatic = nullptr;

    auto options = game.host->options();
    game.host.reset();
    game.host = std::make_unique<engine::Host>(options);
    EXPECT_EQ(game.host->store().getString("indToAdder"), placed);
}

} // namespace

namespace {

// The home turns its view to where the new item stands: an item of the upper half brings that half
// into view, one of the lower half leaves the view at its rest.
TEST(PlacementInTheHome, TheViewTurnsToTheHalfWhereTheNewItemStands) {
    struct Case {
        int id;
        float viewY;
    };
    for (Case c : {Case{321, CameraFollow::bottomRest}, Case{181, CameraFollow::topRest}}) {
        shell::testing::ShellHost game;
        game.linkData({"items", "art", "Items", "Localization"});
        scenes::registerAll(game.host->world());
        auto& store = game.host->store();
        // A player past the first run, whose home opens at its rest.
        store.setInt("FirstIn", 2);
        store.setInt("check", 1);
        store.setString("indToAdder", GameManager::StarterItems);
        store.setString("allIndexOfBuyedProduct", GameManager::StarterItems + ("I" + std::to_string(c.id)));
        game.show([](engine::Scene& s) {
            auto& canvas = s.create("Start image canvas");
            canvas.add<BuyAnimation>();
            PoolObject::StartImageConvasStatic = canvas;
        });
        game.host->world().keep(*PoolObject::StartImageConvasStatic);
        AddPlayBuy::check = false;
        CameraManager::index = 1;
        CameraManager::indexId = c.id;
        game.host->world().loadNow("SceneHome");
        game.frames(5);

        EXPECT_FALSE(AddPlayBuy::check) << c.id << ": the home serves the request";
        engine::Object* home = game.host->world().find("Home");
        engine::Object* view = home ? home->findPath("View") : nullptr;
        ASSERT_TRUE(view) << c.id;
        EXPECT_NEAR(view->position().y, c.viewY, 1e-3f) << c.id;
        PoolObject::StartImageConvasStatic = nullptr;
    }
}

} // namespace
