// Moves between the locations: the jump menu, the loading curtain and the return trips.
#include "engine/animation/animation.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "minigames/coffee/cup_logic.h"
#include "minigames/coffee/ofer_card.h"
#include "minigames/lake/lake_manager.h"
#include "minigames/pots/gorshock.h"
#include "platform/log.h"
#include "shell/camera_follow.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/open_scene.h"
#include "shell/pool_object.h"
#include "shell/scene_albom.h"
#include "shell/slash_sceen.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

namespace {

// Plays whole trips between scenes at 60 steps a second and checks when the scene, the curtain and
// the HUD change. Trip registers the scenes and builds the objects that outlive a switch; a test
// then starts a move through the zone or the loader and steps frames until something happens. The
// pending target and the scene to return to are static (SwitchZone::nameScene and Loader::index),
// so Trip resets them before anything else runs.
constexpr float frame = 1.0f / 60;

/// The kept part of the bootstrap scene (HUD, transition object with the jump menu's panel, the jump
/// menu with its switch, the curtain and the loader) over a set of small scenes.
struct Trip {
    // Has to stand before w, which refers into it.
    Engine engine;
    World& w = engine.world();
    std::map<std::string, int> builds; ///< how often each scene was built
    Object* hud = nullptr;
    Object* menuPanel = nullptr;
    anim::Animation* transition = nullptr;
    anim::Animation* menuClips = nullptr;
    SwitchZone* zone = nullptr;
    SpinLoadAnimation* curtain = nullptr;
    ui::Image* cover = nullptr;
    Loader* loader = nullptr;
    // Stays -1 until the inventory presses one of its tabs; then it holds the index of that tab.
    int tabPressed = -1;

    Trip() {
        SwitchZone::nameScene.clear();
        Loader::index.clear();
        Loader::indexInventOrStore = 0;
        Loader::indexInvent = -1;
        SceneAlbom::sceneIndexLoad = -1;
        CameraFollow::check = false;
        for (const char* name :
             {"SceneHome", "SceneCafe", "SceneGard", "SceneStore", "SceneTent", "MainScene"})
            w.addScene(name, [this, name](Scene& s) {
                ++builds[name];
                s.create("Ground");
            });
        w.addScene(Loader::storeAndInventoryScene, [this](Scene& s) {
            ++builds[Loader::storeAndInventoryScene];
            auto& root = s.create("StoreAndInventory");
            auto& store = root.addChild("Store");
            store.addChild("Title");
            // parent() steps back from Header to Body, so Header becomes child 0 of Body and Pages
            // child 1.
            auto& pages = store.addChild("Body").addChild("Header").parent()->addChild("Pages");
            for (const char* page : {"Tab1", "Tab2", "Tab3", "Tab4", "Frame"})
                pages.addChild(page).setActive(false);
            // Store and inventory both start hidden, so whichever is visible later was opened by
            // OpenScene.
            store.setActive(false);
            auto& inventory = root.addChild("Inventory");
            inventory.setActive(false);
            auto& opener = root.add<OpenScene>();
            opener.store = store;
            opener.inventar = inventory;
            for (int i = 0; i < 5; ++i) {
                auto& tab = inventory.addChild("Tab" + std::to_string(i)).add<ui::Button>();
                tab.onClick.add(tab, [this, i] { tabPressed = i; });
                opener._buttons.push_back(tab);
            }
        });
        w.addScene(Loader::albumScene, [](Scene& s) {
            auto& album = s.create("Album");
            for (const char* page : {"Page0", "Page1", "Page2"}) album.addChild(page).setActive(false);
            album.add<SceneAlbom>();
        });
        w.loadNow("SceneHome");

        auto& boot = w.spawn(nullptr, [this](Object& root) {
            hud = &root.addChild("HUD");
            auto& anims = root.addChild("Transition");
            transition = &anims.add<anim::Animation>();
            transition->playOnEnable = false;
            // The clips last 0.25 s, which is why the tests look after 0.2 s, when nothing may
            // have happened yet, and again a little later.
            transition->add(anim::Clip("inOfScene").length(0.25f))
                .add(anim::Clip("OutOfScene").length(0.25f));
            // Left and Right take the places 0 and 1, which makes MenuPanel child 2; a child added
            // before it would shift that.
            anims.addChild("Left");
            anims.addChild("Right");
            menuPanel = &anims.addChild("MenuPanel");
            menuClips = &menuPanel->add<anim::Animation>();
            menuClips->playOnEnable = false;
            menuClips->add(anim::Clip("DaedFon").length(0.25f));
            auto& stat = root.add<Stat>();
            stat.anim = anims;
            stat.panel = *hud;
            auto& jumpMenu = root.addChild("JumpMenu");
            zone = &jumpMenu.add<SwitchZone>();
            auto& curtainObject = root.addChild("Curtain");
            cover = &curtainObject.add<ui::Image>();
            curtain = &curtainObject.add<SpinLoadAnimation>();
            curtain->_movebleObjectPanel = *cover;
            loader = &root.addChild("Loader").add<Loader>();
            PoolObject::spinLoadAnimation = *curtain;
            PoolObject::JumpMenueStatic = jumpMenu;
        });
        // Without this the first scene switch would remove the whole tree, and the pointers held
        // in Trip would dangle.
        w.keep(boot);
        run(1);
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }
    // The added half rounds to the nearest frame. A quotient such as 11.9999 for 0.2 s would
    // otherwise be cut to 11 frames.
    void runFor(float seconds) { run(static_cast<int>(seconds / frame + 0.5f)); }
    std::string scene() const { return w.activeSceneName(); }
    /// Frames until `done` holds, at most `limit`; -1 if never.
    template <class F>
    int framesUntil(F done, int limit = 600) {
        // Tests done() before the first step, so a condition that already holds gives 0. A check
        // for a result above 0 therefore demands at least one frame and also catches the -1.
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            run(1);
        }
        return -1;
    }
};

} // namespace

TEST(ShellSceneSwitch, JumpToTheShownHomeOnlyBringsTheHudBack) {
    Trip t;
    t.hud->setActive(false);
    t.zone->CameraMove(1);
    t.runFor(0.2f);
    EXPECT_FALSE(t.hud->activeSelf());
    t.runFor(0.1f);
    EXPECT_TRUE(t.hud->activeSelf());
    EXPECT_FALSE(t.menuPanel->activeSelf());
    EXPECT_EQ(t.menuClips->current(), "");
    // The one build is the load in Trip's constructor; jumping to the shown scene must not build
    // it again.
    EXPECT_EQ(t.builds["SceneHome"], 1);
    EXPECT_FALSE(t.cover->takesTouches);
}

TEST(ShellSceneSwitch, HomeToGardenBehindTheCurtain) {
    Trip t;
    t.hud->setActive(false);
    t.zone->CameraMove(3);
    EXPECT_EQ(SwitchZone::nameScene, "SceneGard");
    // Touches are blocked from the call on, before the cover is dark, so no second jump can be
    // tapped during the fade.
    EXPECT_TRUE(t.cover->takesTouches);

    // Opaque after 0.1 s at speed 10, and only then does the load begin.
    int dark = t.framesUntil([&] { return t.cover->color.a >= 1; });
    // Each frame adds 10/60 to the alpha, so the sixth reaches 1.
    EXPECT_EQ(dark, 6);
    EXPECT_EQ(t.scene(), "SceneHome");
    int loaded = t.framesUntil([&] { return t.scene() == "SceneGard"; });
    EXPECT_GE(loaded, 1);
    EXPECT_LE(loaded, 3);
    // The cover must still be opaque in the frame where the scene changes, or the swap would be
    // seen.
    EXPECT_FLOAT_EQ(t.cover->color.a, 1);
    t.run(1);
    EXPECT_TRUE(t.hud->activeSelf());
    // The target is emptied on arrival, so it does not stay pending for a later trip.
    EXPECT_TRUE(SwitchZone::nameScene.empty());

    int clear = t.framesUntil([&] { return !t.cover->takesTouches; });
    EXPECT_GE(clear, 5);
    EXPECT_LE(clear, 7);
    EXPECT_FLOAT_EQ(t.cover->color.a, 0);
    EXPECT_EQ(t.builds["SceneGard"], 1);
    EXPECT_TRUE(t.w.errors().entries.empty());
}

TEST(ShellSceneSwitch, StoreOpenedFromTheCafeLeadsBackToTheCafe) {
    Trip t;
    t.zone->CameraMove(2);
    // The curtain takes touches from the call above on, so this waits for the entire trip and not
    // just for a first frame.
    t.framesUntil([&] { return !t.cover->takesTouches; });
    ASSERT_EQ(t.scene(), "SceneCafe");

    std::vector<std::string> progress;
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view line) {
        if (line.find("SceneStoreAndInvent") != std::string_view::npos) progress.emplace_back(line);
    });
    t.loader->ChangeIndexOfOpenInventarOrStore(3);
    // The scene to return to is noted before the load, while the cafe is still the active scene.
    // The move to -1 further down depends on it.
    EXPECT_EQ(Loader::index, "SceneCafe");
    EXPECT_EQ(t.transition->current(), "OutOfScene");
    t.runFor(0.2f);
    EXPECT_EQ(t.scene(), "SceneCafe");
    ASSERT_GT(t.framesUntil([&] { return t.scene() == "SceneStoreAndInvent"; }, 60), 0);

    // The load was held at 0.9 until the loader let it in.
    ASSERT_FALSE(progress.empty());
    // The last logged progress is 90%: the load waits there, so the out animation can finish
    // before the scene appears.
    EXPECT_NE(progress.back().find("90%"), std::string::npos);
    // The store opens at tab 3 with its frame, the HUD hidden.
    auto* pages = t.w.find("Pages");
    ASSERT_NE(pages, nullptr);
    std::vector<bool> shown;
    for (auto& page : pages->children()) shown.push_back(page->activeSelf());
    // Tab 3 counts from one and is index 2 here; index 4 is the frame.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_FALSE(t.hud->activeSelf());
    EXPECT_EQ(t.transition->current(), "inOfScene");

    // -1 stands for the recorded return scene, here SceneCafe.
    t.zone->CameraMove(-1);
    ASSERT_GT(t.framesUntil([&] { return t.scene() == "SceneCafe"; }, 60), 0);
    t.run(1);
    EXPECT_TRUE(t.hud->activeSelf());
    // Once on the way out and once on return, since opening the store dropped the first one.
    EXPECT_EQ(t.builds["SceneCafe"], 2);
}

TEST(ShellSceneSwitch, InventoryFromTheGardenPressesItsTabAndLeadsBack) {
    Trip t;
    t.zone->CameraMove(3);
    t.framesUntil([&] { return !t.cover->takesTouches; });
    // Chooses the tab to press. The 0 passed below opens the inventory, where the 3 of the
    // previous test opened a store tab.
    Loader::indexInvent = 2;
    t.loader->ChangeIndexOfOpenInventarOrStore(0);
    ASSERT_GT(t.framesUntil([&] { return t.scene() == "SceneStoreAndInvent"; }, 60), 0);
    EXPECT_TRUE(t.w.find("Inventory") != nullptr);
    EXPECT_EQ(t.tabPressed, 2);
    // Unlike the store, the inventory leaves the HUD visible.
    EXPECT_TRUE(t.hud->activeSelf());

    // This way back waits for neither clip nor curtain, so one frame is enough.
    SwitchZone::LoadFromInvent();
    t.run(1);
    EXPECT_EQ(t.scene(), "SceneGard");
}

TEST(ShellSceneSwitch, TargetThatNamesNothingOnlyLeavesTheMiniGames) {
    Trip t;
    auto& lakePanel = t.w.create("LakeResult");
    auto& lakeExit = t.w.create("LakeExit");
    auto& coffeePanel = t.w.create("CoffeeResult");
    auto& gone = t.w.create("PotsResult");
    LakeManager::panels = lakePanel;
    LakeManager::OutButts = lakeExit;
    OferCard::panelSucceeds = coffeePanel;
    OferCard::OutButs = nullptr;
    Gorshock::succeedPanels = gone;
    Gorshock::OutButs = nullptr;
    // The references now cover three states: live objects, null ones and one whose object is
    // destroyed. Leaving the mini-games has to cope with all of them without logging an error.
    gone.destroy();
    t.run(1);
    // Three layers are filled, so the reset to -1 can be seen.
    CupLogic::indexLists = {1, 2, 3, -1, -1};

    for (int target : {7, -1, 0}) { // -1 with no return scene recorded
        // Shown again in each round, so that every target has to hide it anew.
        lakePanel.setActive(true);
        t.zone->CameraMove(target);
        EXPECT_FALSE(lakePanel.activeSelf()) << target;
        EXPECT_FALSE(lakeExit.activeSelf()) << target;
        EXPECT_FALSE(coffeePanel.activeSelf()) << target;
        EXPECT_EQ(CupLogic::indexLists, (CupLogic::Layers{-1, -1, -1, -1, -1})) << target;
        // Twice the length of a clip, long enough for a wrongly started trip to show itself.
        t.runFor(0.5f);
        EXPECT_EQ(t.scene(), "SceneHome") << target;
        EXPECT_TRUE(SwitchZone::nameScene.empty()) << target;
        EXPECT_FALSE(t.cover->takesTouches) << target;
    }
    EXPECT_TRUE(t.w.errors().entries.empty());
    // The static fields outlive this test's world, so they are emptied before it is destroyed.
    LakeManager::panels = LakeManager::OutButts = OferCard::panelSucceeds = Gorshock::succeedPanels = nullptr;
}

TEST(ShellSceneSwitch, JumpToTheMainSceneIsAPlainLoadAfterTheOutAnimation) {
    Trip t;
    t.zone->CameraJump(10);
    EXPECT_EQ(t.transition->current(), "OutOfScene");
    EXPECT_FALSE(t.menuPanel->activeSelf());
    t.runFor(0.2f);
    EXPECT_EQ(t.scene(), "SceneHome");
    // Together with the 0.2 s above this passes the 0.25 s of the out clip, after which the load
    // follows without the curtain.
    t.runFor(0.1f);
    EXPECT_EQ(t.scene(), "MainScene");
    EXPECT_FALSE(t.cover->takesTouches);
    EXPECT_FLOAT_EQ(t.cover->color.a, 1); // the curtain was never used: its image is untouched
}

TEST(ShellSceneSwitch, AlbumReopensTheLastChosenPage) {
    Trip t;
    auto pagesShown = [&] {
        std::vector<bool> shown;
        for (auto& page : t.w.find("Album")->children()) shown.push_back(page->activeSelf());
        return shown;
    };
    t.w.load(Loader::albumScene);
    t.run(2);
    // No page has been chosen yet, sceneIndexLoad is still -1, and the album opens with all pages
    // hidden.
    EXPECT_EQ(pagesShown(), (std::vector<bool>{false, false, false}));

    t.w.load("SceneHome");
    t.run(2);
    t.loader->ChangeIndexOfOpenAlbom(1);
    EXPECT_TRUE(CameraFollow::check);
    t.runFor(0.3f);
    ASSERT_EQ(t.scene(), Loader::albumScene);
    EXPECT_EQ(pagesShown(), (std::vector<bool>{false, true, false}));

    t.w.load("SceneHome");
    t.run(2);
    // Loaded directly, without an index. Page 1 opens again because the last choice outlives the
    // scene.
    t.w.load(Loader::albumScene);
    t.run(2);
    EXPECT_EQ(pagesShown(), (std::vector<bool>{false, true, false}));
}

TEST(ShellSceneSwitch, TripWithoutAShownLocationLoadsNothing) {
    Trip t;
    t.w.load("MainScene");
    t.run(1);
    // An older return scene, put there to show that a trip that does not start leaves it alone.
    Loader::index = "SceneTent";
    t.loader->ChangeIndexOfOpenSesons("SceneSeason");
    // The HUD is hidden and the season's name stored at the call itself, even though no load
    // follows.
    EXPECT_FALSE(t.hud->activeSelf());
    EXPECT_EQ(Loader::sceneSeasonName, "SceneSeason");
    t.runFor(0.5f);
    EXPECT_EQ(t.scene(), "MainScene");
    EXPECT_EQ(Loader::index, "SceneTent");
}

TEST(ShellSceneSwitch, SlowCoverLoadsThePendingSceneAndClears) {
    Trip t;
    auto& image = t.w.create("Cover").add<ui::Image>();
    image.color = Color(0, 0, 0, 0);
    auto& slash = t.w.create("Fader").add<SlashSceen>();
    slash.Start = image.object();
    // Both the fader and its image have to survive the switch in the middle of the fade; otherwise
    // nothing would be left to clear the screen.
    t.w.keep(slash.object());
    t.w.keep(image.object());
    // Set by hand in place of a jump; ComeOut() takes its target from here.
    SwitchZone::nameScene = "SceneTent";
    SlashSceen::ComeOut();
    t.runFor(0.5f);
    EXPECT_GT(image.color.a, 0);
    EXPECT_LT(image.color.a, 1);
    // Adds up to 1.9 s with the old scene still shown. The next 0.2 s pass the two-second mark,
    // where the cover is full and the load happens; clearing takes about two seconds more.
    t.runFor(1.4f);
    EXPECT_EQ(t.scene(), "SceneHome");
    t.runFor(0.2f);
    EXPECT_EQ(t.scene(), "SceneTent");
    t.runFor(2.1f);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FALSE(SlashSceen::check);
}
