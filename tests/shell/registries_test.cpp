// The registries that let code in one scene reach objects of another.
#include "engine/engine.h"
#include "shell/audio_source_initialize.h"
#include "shell/camera_manager.h"
#include "shell/disable_my_self.h"
#include "shell/pool_object.h"
#include "shell/tag_not_destroed.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Loads small scenes into a real engine and checks which static references of PoolObject get
// filled, replaced or left alone. These statics outlive the engine of a single test, so SetUp()
// clears the menu and panel references and the update flag first. Every test steps at least one
// frame after loading or creating objects, since the components do their copying while frames run.
struct ShellRegistries : ::testing::Test {
    Engine engine;
    World& w = engine.world();
    void SetUp() override {
        PoolObject::JumpMenueStatic = nullptr;
        PoolObject::StoreMenueStatic = nullptr;
        PoolObject::PanelmStatic = nullptr;
        PoolObject::PanelmStatic1 = nullptr;
        PoolObject::update = false;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60);
    }
};

TEST_F(ShellRegistries, SuccessivePoolsOverwriteOnlyWhatTheyHave) {
    w.addScene("First", [](Scene& s) {
        auto& pool = s.create("Pool").add<PoolObject>();
        pool.JumpMenue = s.create("Menu");
        pool.StoreMenue = s.create("Store buttons");
        pool.Panelm = s.create("Preview");
    });
    w.addScene("Second", [](Scene& s) {
        auto& keptMenu = s.create("Other menu");
        // This pool sets only JumpMenue and Panelm1. Its empty StoreMenue must not overwrite the
        // reference the first pool left.
        auto& pool = s.create("Pool").add<PoolObject>();
        pool.JumpMenue = keptMenu;
        pool.Panelm1 = s.create("Card preview");
    });
    w.loadNow("First");
    frame();
    Object* firstStore = PoolObject::StoreMenueStatic.get();
    Object* firstPreview = PoolObject::PanelmStatic.get();
    w.keep(*firstStore); // something the first scene keeps, so its reference stays good
    w.load("Second");
    frame(2);
    EXPECT_EQ(PoolObject::JumpMenueStatic->name, "Other menu");
    EXPECT_EQ(PoolObject::StoreMenueStatic.get(), firstStore);
    EXPECT_EQ(PoolObject::PanelmStatic1->name, "Card preview");
    // A reference tests false once its object is destroyed. The raw firstPreview has no such check
    // and must not be followed here.
    EXPECT_FALSE(PoolObject::PanelmStatic) << "the first scene's preview is gone with it, not replaced";
    (void)firstPreview;
}

TEST_F(ShellRegistries, TheTutorialsRequestCopiesOnceInTheNextFrame) {
    auto& pool = w.create("Pool").add<PoolObject>();
    // Lets the pool make its starting copy while its fields are still empty, so that the menu set
    // below can arrive only through the update flag.
    frame();
    auto& menu = w.create("Menu");
    pool.JumpMenue = menu;
    frame();
    EXPECT_FALSE(PoolObject::JumpMenueStatic) << "fields are copied only when asked";
    // A request for one copy: the pool clears the flag itself after copying.
    PoolObject::update = true;
    frame();
    EXPECT_EQ(PoolObject::JumpMenueStatic.get(), &menu);
    EXPECT_FALSE(PoolObject::update);
}

TEST_F(ShellRegistries, SoundsAreTakenInComponentOrderAndKeptObjectsSurvive) {
    w.addScene("Boot", [](Scene& s) {
        auto& sounds = s.create("Audio SFX");
        // The position among the components decides which static gets which sound: 0, 5 and 8 are
        // checked below, so inserting a source in between would shift the later ones.
        for (int i = 0; i < 9; ++i) sounds.add<audio::AudioSource>();
        sounds.add<AudioSourceInitialize>();
        sounds.add<TagNotDestroed>();
        s.create("Hidden later").add<DisableMySelf>();
    });
    w.addScene("SceneHome", [](Scene& s) { s.create("Home"); });
    w.loadNow("Boot");
    frame();
    Object* sounds = w.find("Audio SFX");
    ASSERT_NE(sounds, nullptr);
    auto all = sounds->findAllInChildren<audio::AudioSource>();
    EXPECT_EQ(PoolObject::audioSourceSFXstatic.get(), all[0]);
    EXPECT_EQ(PoolObject::audioSourceSFXCGorshock1static.get(), all[5]);
    EXPECT_EQ(PoolObject::audioSourceSFXPageFlip.get(), all[8]);
    // One frame is enough for the object to drop out of find().
    EXPECT_EQ(w.find("Hidden later"), nullptr);
    w.load("SceneHome");
    frame();
    EXPECT_NE(w.find("Audio SFX"), nullptr);
    EXPECT_TRUE(PoolObject::audioSourceSFXstatic);
}

TEST_F(ShellRegistries, TheFirstSceneGivesWayToTheHome) {
    w.addScene("Bootstrap", [](Scene& s) { s.create("Camera Manager").add<CameraManager>(); });
    w.addScene("SceneHome", [](Scene& s) { s.create("Home"); });
    w.loadNow("Bootstrap");
    frame();
    // The test never asks for SceneHome; the manager in the first scene does, and the switch is
    // done within one frame.
    EXPECT_EQ(w.activeSceneName(), "SceneHome");
    EXPECT_EQ(CameraManager::index, 0);
    EXPECT_EQ(CameraManager::indexId, -1);
}

} // namespace
