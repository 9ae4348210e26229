// The first scene as the game builds it: what it publishes, what it keeps, and the HUD's places that
// the prompts and hints address by index.
#include "../shell/shell_fixture.h"
#include "engine/animation/animation.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "platform/store.h"
#include "scenes/scenes.h"
#include "shell/alert_tablo.h"
#include "shell/localization_manager.h"
#include "shell/pool_object.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"
#include "widgets/pill_button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Each test starts after the hand-over: SetUp registers both scenes, loads Bootstrap and runs two
// frames, by which time SceneHome is the active scene. What the tests then find by name, or
// through Stat and PoolObject, is therefore what outlived the scene change.
struct ScenesBootstrap : ::testing::Test {
    shell::testing::ShellHost game;
    void SetUp() override {
        // The bootstrap moves on to this scene by name, so it has to be registered before the
        // load. One object is enough, since only the arrival is checked.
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
    // These two stop the test when null, because the checks further down go through both pointers.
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
    // The test is on the path's text, so the parent's name may not occur anywhere in it, not even
    // as part of a longer name.
    EXPECT_EQ(PoolObject::spinLoadAnimation->object().path().find(hudParent->name), std::string::npos);
}

TEST_F(ScenesBootstrap, TheAddressedHudChildrenAreShownAndHoldNoDeadButtons) {
    Object& hud = *Stat::panels;
    // Each digit is a child index and the slash is skipped, so "1/3" means hud.child(1).child(3).
    // An index of ten or more can't be written this way: "10" would be read as child 1, then its
    // child 0.
    for (const char* path : {"0", "0/0", "0/1", "0/2", "1/0", "1/1", "1/2", "1/3", "3", "4"}) {
        Object* o = &hud;
        for (char c : std::string(path))
            if (c != '/') o = &o->child(c - '0');
        EXPECT_TRUE(o->activeInHierarchy()) << path;
    }
    // The names pin the order of the children. Inserting a sibling before one of them would shift
    // the index and fail here.
    EXPECT_EQ(hud.child(0).child(2).name, "Map");
    EXPECT_EQ(hud.child(1).child(2).name, "Settings");
    EXPECT_FALSE(hud.child(2).activeSelf()); // the buttons of screens still to come
}

TEST_F(ScenesBootstrap, TheToastLeavesTheHudsButtonsInSightOnEveryScreenShape) {
    Object& toast = PoolObject::alertTabloStatic->object().child(0);
    Object& hud = *Stat::panels;
    const std::vector<Object*> controls{&hud.child(0).child(0), &hud.child(1).child(2),
                                        &hud.child(1).child(3), &hud.child(3)};
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 100 and one starting at 100 pass.
    auto overlap = [](const ui::Box& a, const ui::Box& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    };
    for (auto [w, h] : {std::pair{1600, 800}, {1920, 1080}, {2520, 1080}, {1024, 768}}) {
        screen().width = w;
        screen().height = h;
        // The new size is set before this frame and the rectangles are read after it, so that they
        // belong to the shape under test.
        game.frames(1);
        auto shown = ui::Rect::of(toast).worldRect();
        for (Object* c : controls)
            EXPECT_FALSE(overlap(shown, ui::Rect::of(*c).worldRect())) << c->name << " at " << w << "x" << h;
    }
}

} // namespace

TEST_F(ScenesBootstrap, TheGoldLanguageIsTheOneInUseAfterEachAttempt) {
    // Installs one language by copying its texts from the build's data into the game's. Calling it
    // for ru_RU only later in the test is what gives the first press of that button nothing to
    // switch to.
    auto texts = [&](const std::string& code) {
        std::ifstream in(std::filesystem::path(FT_BUILD_DIR) / "data" / "Localization" / (code + ".json"));
        std::stringstream all;
        all << in.rdbuf();
        game.writeData("Localization/" + code + ".json", all.str());
    };
    auto& w = game.host->world();
    texts("en_US");
    // This is the HUD's Settings button. It is pressed first because the language buttons are
    // looked up by name afterwards, and press() needs them to exist.
    Stat::panels->child(1).child(2).get<ui::Button>().click();
    game.frames();
    // Joins the codes of all gold buttons, so one comparison also proves that the other is not
    // gold: both marked would give "en_USru_RU", none an empty string.
    auto gold = [&] {
        std::string marked;
        for (const char* code : {"en_US", "ru_RU"}) {
            Object* b = w.find(code);
            if (b && b->get<ui::Image>().sprite()->name == widgets::pillSprite(widgets::PillLook::Gold))
                marked += code;
        }
        return marked;
    };
    auto press = [&](const char* code) {
        w.find(code)->get<ui::Button>().click();
        game.frames();
    };
    press("en_US");
    EXPECT_EQ(gold(), "en_US");
    press("ru_RU"); // its texts are not installed: English stays in use, and marked
    EXPECT_EQ(shell::LocalizationManager::StoredLanguage(), "en_US");
    EXPECT_EQ(gold(), "en_US");
    texts("ru_RU");
    // The same press as before now succeeds, the installed texts being the only difference.
    press("ru_RU");
    EXPECT_EQ(gold(), "ru_RU");
}
