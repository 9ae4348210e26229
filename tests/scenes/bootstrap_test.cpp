// The first scene as the game builds it: what it publishes, what it keeps, and the HUD's places that
// the prompts and hints address by index.
#include "../shell/shell_fixture.h"
#include "engine/animation/animation.h"
#include "engine/scene/world.h"
#include "scenes/scenes.h"
#include "shell/pool_object.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ScenesBootstrap : ::testing::Test {
    shell::testing::ShellHost game;
    void SetUp() override {
        game.host->world().addScene("SceneHome", [](Scene& s) { s.create("Home"); });
        game.host->world().addScene("Bootstrap", scenes::buildBootstrap);
        game.host->world().loadNow("Bootstrap");
        game.frames(2);
    }
};

TEST_F(ScenesBootstrap, HandsOverToTheHomeKeepingEverythingButTheCameraManager) {
    auto& w = game.host->world();
    EXPECT_EQ(w.activeSceneName(), "SceneHome");
    EXPECT_EQ(w.find("Camera Manager"), nullptr);
    for (const char* kept : {"Services", "LocalizationManager", "Main Camera", "HUD Canvas", "Menu Canvas",
                             "Toast Canvas", "Curtain Canvas", "Audio Source", "Audio SFX", "Scene Loader"})
        EXPECT_NE(w.find(kept), nullptr) << kept;
    EXPECT_TRUE(w.findAllWithTag("Collider").empty());
}

TEST_F(ScenesBootstrap, PublishesItsObjects) {
    ASSERT_TRUE(Stat::panels);
    ASSERT_TRUE(Stat::anims);
    EXPECT_TRUE(PoolObject::alertTabloStatic);
    EXPECT_TRUE(PoolObject::spinLoadAnimation);
    EXPECT_TRUE(PoolObject::JumpMenueStatic);
    EXPECT_TRUE(PoolObject::JumpMenueStatic->activeInHierarchy());
    EXPECT_TRUE(PoolObject::audioSourceSFXPageFlip);
    for (int i : {1, 2}) EXPECT_NE(Stat::anims->child(i).find<anim::Animation>()->clip("DaedFon"), nullptr);
    // The curtain and the toast do not hang under the HUD's parent, which the arcade hides.
    Object* hudParent = Stat::panels->parent();
    EXPECT_EQ(PoolObject::spinLoadAnimation->object().path().find(hudParent->name), std::string::npos);
}

TEST_F(ScenesBootstrap, TheAddressedHudChildrenAreShownAndHoldNoDeadButtons) {
    Object& hud = *Stat::panels;
    for (const char* path : {"0", "0/0", "0/1", "0/2", "1/0", "1/1", "1/2", "1/3", "3", "4"}) {
        Object* o = &hud;
        for (char c : std::string(path))
            if (c != '/') o = &o->child(c - '0');
        EXPECT_TRUE(o->activeInHierarchy()) << path;
    }
    EXPECT_EQ(hud.child(0).child(2).name, "Map");
    EXPECT_EQ(hud.child(1).child(2).name, "Settings");
    EXPECT_FALSE(hud.child(2).activeSelf()); // the buttons of screens still to come
}

} // namespace
