// The first run's tour as a step machine: which panel each step shows, the steps that skip or hold
// their panel, the pulse that never starts before a control is named, the locks of the interface
// and their release at the end, and the hooks that the HUD's buttons run before anything else.

#include "../shell/shell_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "platform/store.h"
#include "shell/pool_object.h"
#include "story/tutor_game.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Object;
using engine::Ref;
using shell::testing::ShellHost;
namespace ui = engine::ui;

/// A home with a HUD of the controls the tour locks and an overlay of twenty panels.
struct Tour {
    ShellHost game;
    Ref<Object> overlay, store, task, news, settings;
    Ref<TutorGame> tour;
    std::vector<int> seenByStoreButton; ///< the step each tap of the store button found

    Tour() {
        TutorGame::reset();
        PoolObject::StoreMenueStatic = {};
        game.show([this](engine::Scene& s) {
            auto& canvas = s.create("Canvas");
            auto button = [&](const char* name) {
                auto& o = canvas.addChild(name);
                o.add<ui::Button>();
                return Ref<Object>(o);
            };
            store = button("Store");
            task = button("Task");
            news = button("News");
            settings = button("Settings");
            // A handler the HUD had before the tour's overlay was loaded.
            store->get<ui::Button>().onClick.add([this] { seenByStoreButton.push_back(TutorGame::Count); });
            auto& o = canvas.addChild("Overlay");
            for (int i = 0; i < 20; ++i) o.addChild("Panel " + std::to_string(i)).setActive(false);
            overlay = o;
            auto& t = o.add<TutorGame>();
            t.Store = store;
            t.Task = task;
            t.News = news;
            t.Settings = settings;
            tour = t;
        });
        game.frames(2);
    }
    ~Tour() { TutorGame::reset(); }

    /// The index of the one panel shown, -1 for none, -2 for several.
    int panel() const {
        int shown = -1;
        for (int i = 0; i < overlay->childCount(); ++i)
            if (overlay->child(i).activeSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
    bool on(const Ref<Object>& o) const { return o->get<ui::Button>().enabled(); }
    void step() {
        TutorGame::Play();
        game.frames(2);
    }
};

TEST(StoryTutorGame, EachStepShowsItsPanelAndTheMachineEndsTheFirstRun) {
    Tour t;
    auto& store = t.game.host->store();

    // The first step names no control yet: nothing pulses.
    t.step();
    EXPECT_EQ(TutorGame::Count, 0);
    EXPECT_EQ(t.panel(), 0);
    EXPECT_FALSE(TutorGame::LerpObject);
    EXPECT_FLOAT_EQ(t.store->localScale.x, 1);

    // The welcome: everything but the store is locked, and the store pulses.
    t.step();
    EXPECT_EQ(t.panel(), 1);
    EXPECT_FALSE(t.on(t.news));
    EXPECT_FALSE(t.on(t.task));
    EXPECT_TRUE(t.on(t.store));
    t.game.frames(10);
    EXPECT_NE(t.store->localScale.x, 1);

    // Steps 3 and 4 keep panel 3; 4 waits for the purchase; 6 goes straight to 9.
    struct Case {
        int from, to, panel;
    };
    for (Case c : std::vector<Case>{{1, 2, 2}, {2, 3, 3}, {3, 4, 3}, {4, 4, 3}}) {
        ASSERT_EQ(TutorGame::Count, c.from);
        t.step();
        EXPECT_EQ(TutorGame::Count, c.to) << "from " << c.from;
        EXPECT_EQ(t.panel(), c.panel) << "from " << c.from;
    }
    // The store's hook waits for the purchase at step 5 rather than stepping.
    TutorGame::Count = 5;
    PoolObject::StopCouratineS();
    EXPECT_TRUE(TutorGame::checkS);
    TutorGame::checkS = false;
    TutorGame::Count = 4;
    TutorGame::Buyed();
    EXPECT_EQ(TutorGame::Count, 6);
    for (int from = 6; from < 17; from = TutorGame::Count) {
        t.step();
        EXPECT_EQ(t.panel(), TutorGame::Count);
        EXPECT_NE(TutorGame::Count, 7);
        EXPECT_NE(TutorGame::Count, 8);
    }
    // The day's task is the one control left.
    t.step();
    EXPECT_EQ(TutorGame::Count, 18);
    EXPECT_TRUE(t.on(t.task));
    EXPECT_FALSE(t.on(t.store));
    EXPECT_FALSE(t.on(t.settings));
    t.step();
    EXPECT_EQ(t.panel(), 19);

    // The age screen's confirm: the end frees everything and writes the stage; the machine then rests.
    EXPECT_FALSE(store.has("FirstIn"));
    t.step();
    EXPECT_EQ(store.getInt("FirstIn"), 2);
    EXPECT_EQ(TutorGame::Count, 19);
    for (const auto& o : {t.store, t.task, t.news, t.settings}) EXPECT_TRUE(t.on(o)) << o->name;
    TutorGame::Count = 0;
    t.step();
    EXPECT_EQ(TutorGame::Count, 0);
}

TEST(StoryTutorGame, TheHudsButtonsStepTheTourFirstAndOnlyWhileTheFirstRunLasts) {
    Tour t;
    TutorGame::Count = 1;
    t.store->get<ui::Button>().click();
    // The tour's handler ran before the HUD's own: that one already finds the next step.
    EXPECT_EQ(t.seenByStoreButton, std::vector<int>{2});

    // Past the first run, a tap is only a tap.
    t.game.host->store().setInt("FirstIn", 1);
    TutorGame::Count = 10;
    t.tour->StopCouratine();
    PoolObject::StopCouratineS();
    EXPECT_EQ(TutorGame::Count, 10);

    // The overlay gone, its handler goes with it.
    t.game.host->store().setInt("FirstIn", 0);
    t.tour->destroy();
    t.game.frames(1);
    t.store->get<ui::Button>().click();
    EXPECT_EQ(TutorGame::Count, 10);
}

} // namespace
