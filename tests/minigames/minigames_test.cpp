// What the four timed mini-games share: the countdown's text, the entrance signs on a real location
// (free, waiting, skipped), the payout panel's one-win-pays-once, and the reward requests' grant by
// kind.
#include "../shell/shell_fixture.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "minigames/cooldown.h"
#include "minigames/countdown.h"
#include "minigames/play_view_fit.h"
#include "minigames/timed/time_mini_game_controller.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "progress/achivment_image_controller.h"
#include "scenes/location.h"
#include "scenes/minigame_panels.h"
#include "services/play_add.h"
#include "shell/localization_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/pool_object.h"

#include <gtest/gtest.h>

namespace {

using platform::Ticks;
namespace ticks = platform::ticks;

// The tests set the simulated clock to this moment, so an expected stored time can be written as
// noon plus an offset and compared exactly.
const Ticks noon = *platform::fromCivil(2026, 12, 26, 12, 0, 0);

// Two units are shown at a time: hours with minutes from one hour up, minutes with seconds below
// that. What is left over is cut, not rounded: an hour and 30 seconds gives "01h:00m", and one
// tick short of a second gives "00m:00s".
TEST(MiniGameCountdown, WritesHoursAndMinutesOrMinutesAndSecondsWithTheBlinkingSeparator) {
    const minigames::CountdownUnits units{"h", "m", "s"};
    struct Case {
        Ticks left;
        const char* first;  ///< the refresh with ":"
        const char* second; ///< the one after it
    };
    const Ticks h = ticks::perHour, m = ticks::perMinute, s = ticks::perSecond;
    for (auto c : {
             Case{h + 30 * s, "01h:00m", "01h 00m"},
             Case{9 * m + 5 * s, "09m:05s", "09m 05s"},
             Case{25 * m + 40 * s, "25m:40s", "25m 40s"},
             Case{2 * h + 5 * m, "02h:05m", "02h 05m"},
             Case{12 * h + 30 * m, "012h:30m", "012h 30m"}, // the hours always carry their "0"
             Case{25 * h + 3 * m, "01h:03m", "01h 03m"},    // days are not shown
             Case{ticks::perSecond - 1, "00m:00s", "00m 00s"},
         }) {
        // The object remembers which separator comes next, and a case makes three calls, so a
        // shared one would start the following case on the blank. A new one starts on the colon.
        minigames::Countdown countdown;
        EXPECT_EQ(countdown.next(c.left, units), c.first);
        EXPECT_EQ(countdown.next(c.left, units), c.second);
        EXPECT_EQ(countdown.next(c.left, units), c.first);
    }
}

/// A real garden with its pots sign, the game's scene being registered.
struct MiniGameSign : ::testing::Test {
    shell::testing::ShellHost game;
    // Set by openGarden(), which points it at the sign of the newly built garden when it is called
    // again.
    TimeMiniGameController* sign = nullptr;

    void SetUp() override {
        game.linkData({"items", "art", "Items", "Localization"});
        // The clock is fixed before a sign or a wait exists, because a wait is stored as an
        // absolute moment: one hour set at noon is kept as noon plus one hour.
        platform::clock().simulate(noon);
        // The name has to be registered so that a touch on the free sign has a scene to open; one
        // object is enough for that.
        game.host->world().addScene("GorshockGame", [](engine::Scene& s) { s.create("Pots"); });
    }
    platform::Store& store() { return game.host->store(); }

    // An ASSERT macro returns from the function it stands in, which must return void, so the sign
    // is handed over through the member. A failure here ends this helper, not the calling test.
    void openGarden() {
        game.show([](engine::Scene& s) { scenes::buildLocation(s, 2); });
        auto* garden = game.host->world().find("Garden");
        ASSERT_NE(garden, nullptr);
        auto* o = garden->findPath("View/Entrance GorshockGame/Sign GorshockGame");
        ASSERT_NE(o, nullptr);
        sign = &o->get<TimeMiniGameController>();
    }
    // A hidden text reads as empty whatever string it still holds, so comparing with "" checks
    // that no countdown is visible.
    std::string countdown() { return sign->text()->object().activeSelf() ? sign->text()->text : ""; }
    // Runs sixty frames to the second and one more to get past the edge: wait(0.5f) runs 31. The
    // platform clock is moved separately with advance(), so the sign can refresh without its
    // waiting time being used up.
    void wait(float seconds) { game.frames(static_cast<int>(seconds * 60) + 1); }
    // The skip is looked up as the first child of the countdown's text object, so the order of
    // that object's children matters here.
    PlayAddFromCollider& skip() { return sign->text()->object().child(0).get<PlayAddFromCollider>(); }
};

TEST_F(MiniGameSign, IsFreeWithoutAReadableTimeAndCountsDownWhileTheGameWaits) {
    for (const char* stored : {"", "not a time"}) {
        // Stored before the garden is built, so the new sign meets the value from its start. Text
        // that cannot be read as a time must leave the sign free, not blocked.
        store().setString("GorshockGame", stored);
        openGarden();
        EXPECT_TRUE(sign->showsPlay()) << stored;
        EXPECT_EQ(countdown(), "");
    }

    minigames::setWait("GorshockGame", 9 * ticks::perMinute + 5 * ticks::perSecond);
    openGarden();
    wait(0.1f);
    EXPECT_FALSE(sign->showsPlay());
    // Just the minutes are looked for, because after several refreshes the separator may be either
    // of the two.
    EXPECT_NE(countdown().find("09"), std::string::npos);

    // The wait runs out while the garden is shown: the sign turns free by itself.
    platform::clock().advance(10 * ticks::perMinute);
    // Ten minutes go past the wait of 9 minutes 5 seconds. The garden is not reopened; a little
    // over a second of frames gives the sign time to look at the clock again.
    wait(1.1f);
    EXPECT_TRUE(sign->showsPlay());
    EXPECT_EQ(countdown(), "");
}

TEST_F(MiniGameSign, ATouchOnAFreeSignRecordsTheWayBackAndOpensTheGame) {
    openGarden();
    // The index is static and may still hold a scene from before. Once it is cleared, finding
    // "SceneGard" in it shows that the touch wrote it.
    ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index.clear();
    sign->MouseUp();
    EXPECT_EQ(ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index, "SceneGard");
    // The way back is recorded within the touch, but the scene change needs frames to finish, so
    // the active scene is checked half a second later.
    wait(0.5f);
    EXPECT_EQ(game.host->world().activeSceneName(), "GorshockGame");
}

TEST_F(MiniGameSign, ThePotsSkipWorksOncePerWaitAndFreesTheSign) {
    minigames::setWaitHours("GorshockGame", 1);
    openGarden();
    wait(0.1f);
    ASSERT_FALSE(sign->showsPlay());

    ASSERT_TRUE(skip().Skip());
    // The skip does not erase the wait. It replaces the stored moment, noon plus one hour, with
    // one just skipTicks ahead of the current time, which the second added below is enough to
    // reach.
    EXPECT_EQ(minigames::storedMoment("GorshockGame"), noon + PlayAddFromCollider::skipTicks);
    EXPECT_EQ(store().getInt("GorshockGameScipWitjAdd"), 1);
    EXPECT_EQ(store().getInt("CountGorshock2Ad"), 1);
    EXPECT_FALSE(sign->text()->object().child(0).activeSelf()) << "the spent skip is hidden";
    platform::clock().advance(ticks::perSecond);
    wait(0.1f);
    EXPECT_TRUE(sign->showsPlay());

    // A second skip within the same wait changes nothing.
    minigames::setWaitHours("GorshockGame", 1);
    // A fresh one-hour wait written by setWaitHours() does not bring the skip back: the call
    // returns false and the counter stays at 1 instead of reaching 2.
    EXPECT_FALSE(skip().Skip());
    EXPECT_EQ(store().getInt("CountGorshock2Ad"), 1);
}

// Skip() goes from the sign's name to the key its game's wait is stored under. The two can differ:
// "LakeGame" frees "LakeMiniGame", while the coffee and yogurt signs use one word for both.
TEST(MiniGameSkip, EachSignsNameClearsItsOwnGamesWait) {
    shell::testing::ShellHost game;
    platform::clock().simulate(noon);
    struct Case {
        const char* skipName;
        const char* key;
    };
    for (auto c : {Case{"LakeGame", "LakeMiniGame"}, Case{"CofeMashineGame", "CofeMashineGame"},
                   Case{"YogurtGame", "YogurtGame"}}) {
        // Three hours are stored first, so the moment read back below matches only if Skip()
        // rewrote it under this very key.
        minigames::setWaitHours(c.key, 3);
        // The component stands on the stack with no scene object around it, so Skip() has to
        // manage here with nameGame and the stored values.
        PlayAddFromCollider skip;
        skip.nameGame = c.skipName;
        EXPECT_TRUE(skip.Skip()) << c.skipName;
        EXPECT_EQ(minigames::storedMoment(c.key), noon + PlayAddFromCollider::skipTicks) << c.skipName;
    }
    PlayAddFromCollider unknown;
    unknown.nameGame = "LakeMiniGame"; // the lake's sign knows its game by another name
    EXPECT_FALSE(unknown.Skip());
}

/// A game scene with the dispatcher and a success panel.
struct MiniGamePayout : ::testing::Test {
    shell::testing::ShellHost game;
    // Refers to parts of the scene opened last. open() fills it anew, so a button taken from it
    // should not be kept across calls.
    scenes::PayoutPanel panel;

    void SetUp() override {
        game.linkData({"art", "Localization"});
        platform::clock().simulate(noon);
        ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index.clear(); // no way back: stay in the scene
        // The request fields are static and outlive a test. Left set, they could be taken for a
        // new request by the dispatcher of the next scene.
        PlayAdd::sceneIndex = PlayAdd::noKind;
        PlayAdd::check = PlayAdd::check1 = false;
    }
    platform::Store& store() { return game.host->store(); }

    // The translator gets its language before the panel is built with its texts. The dispatcher
    // has to be in the scene because a doubled payout is granted from its frame update, not inside
    // the click.
    void open(const scenes::PayoutOptions& options, const char* language = "en_US") {
        game.show([&](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage(language);
            s.create("Dispatcher").add<PlayAdd>();
            auto& canvas = s.create("Canvas");
            canvas.add<engine::ui::Canvas>();
            // Filled from inside the builder through the captured reference, so show() must have
            // run the builder by the time it returns: panel.root is used right after it.
            panel = scenes::buildPayoutPanel(canvas, options);
        });
        panel.root->setActive(true);
        game.frames();
    }
};

// The first press decides: a single pays 50, a doubled one 100, and what follows adds nothing. If
// both were paid, "sd" would give 150.
TEST_F(MiniGamePayout, OneWinPaysOnceWhicheverButtonsArePressed) {
    struct Case {
        const char* presses; ///< s single, d doubled
        int money;
    };
    for (auto c : {Case{"ss", 50}, Case{"sd", 50}, Case{"ds", 100}, Case{"dd", 100}}) {
        // One host serves the four cases, so the store is emptied for each. Otherwise the 50 from
        // "ss" would still be there and "sd" would read 100.
        store().removeAll();
        open({.nameGame = "GorshockGame", .money = 50, .hours = 1, .kind = PlayAdd::potsKind});
        for (const char* p = c.presses; *p; ++p) {
            (*p == 's' ? panel.single : panel.doubled)->click();
            // A doubled press is paid by the dispatcher in a later frame. The frames run between
            // presses, so the second press of "ds" meets a win that is already paid.
            game.frames(2);
        }
        EXPECT_EQ(store().getInt("Money"), c.money) << c.presses;
        EXPECT_FALSE(scenes::payoutOpen(panel));
        EXPECT_FALSE(panel.single->interactable);
        // The wait counts from the current time and comes out the same for both buttons; a second
        // press does not lengthen it.
        EXPECT_EQ(minigames::storedMoment("GorshockGame"), noon + ticks::perHour);
        // Only the doubled payout moves the pots game on a level.
        EXPECT_EQ(store().getInt("GorshocCount"), c.presses[0] == 'd' ? 1 : 0) << c.presses;
    }

    // Shown again for a new win, the panel pays again.
    panel.root->setActive(false);
    // Nothing is rebuilt here: switching the root off and on again readies the same panel and its
    // buttons for one more payout.
    panel.root->setActive(true);
    EXPECT_TRUE(scenes::payoutOpen(panel));
    EXPECT_TRUE(panel.single->interactable);
}

TEST_F(MiniGamePayout, EachResultButtonKeepsItsWordsOnOneLineAtAnyScale) {
    // A label is laid out again at the scale it appears on the window (the doubled button is drawn
    // larger still), where its letters may come out a little wider than measured.
    for (const char* language : {"en_US", "ru_RU"}) {
        for (int money : {50, 100}) {
            open({.nameGame = "LakeMiniGame", .money = money, .hours = 3, .kind = PlayAdd::lakeKind},
                 language);
            // Added to the canvas open() has just built, so its buttons are measured in the same
            // language. It must come after open(), which replaces the scene and its canvas.
            auto lost = scenes::buildFailurePanel(*game.host->world().find("Canvas"), {});
            lost.root->setActive(true);
            game.frames();
            for (const auto& button : {panel.single, panel.doubled, lost.retry, lost.leave}) {
                auto* label = button->object().findInChildren<engine::ui::Label>(true);
                ASSERT_NE(label, nullptr);
                engine::text::Style style = label->style;
                // The size in this copy is replaced by the one the label is shown at, so the
                // layout below is tried at the size on screen while the label's own style stays as
                // it is.
                style.size = label->shownSize();
                float width = label->rect().size().x;
                // Sixteenths are exact in binary floating point, so the steps do not drift and the
                // loop reaches 2.5 itself: 33 scales in all.
                for (float pixels = 0.5f; pixels <= 2.5f; pixels += 1.0f / 16) {
                    auto block = engine::text::layout(label->text, style, style.wrap ? width : 0, pixels);
                    EXPECT_EQ(block->lines, 1) << language << " " << label->text << " at " << pixels;
                }
            }
        }
    }
}

TEST_F(MiniGamePayout, TheDispatcherGrantsEachKindItsCountersAndWait) {
    struct Case {
        int kind;
        const char* nameGame;
        int hours;
        // Store keys with their values after one grant into an emptied store. An expected 0 means
        // the counter must stay untouched, since a missing key reads as 0 too.
        std::vector<std::pair<const char*, int>> counters;
        bool waits; ///< a new waiting time is written
    };
    const std::vector<Case> cases{
        {PlayAdd::lakeKind,
         "LakeMiniGame",
         3,
         {{"CountFishAd", 1}, {"CountLakeIncIteration", 1}, {"CountLake", 1}},
         true},
        {PlayAdd::coffeeKind,
         "CofeMashineGame",
         3,
         {{"CountCofeAd", 1}, {"CountMadeCofeIncIteration", 1}, {"CountMadeCofe", 1}},
         true},
        {PlayAdd::potsKind,
         "GorshockGame",
         1,
         {{"GorshocCount", 1}, {"CountGorshock1Ad", 1}, {"CountGrowFlowersIncIteration", 1}},
         true},
        {PlayAdd::blenderKind,
         "YogurtGame",
         4,
         {{"CountYogurtAd", 1}, {"CountMadeCoctail", 5}, {"CountCoctailIncIteration", 1}},
         true},
        {PlayAdd::potsBonusKind, "GorshockGame", 1, {{"CountGorshock2Ad", 1}, {"GorshocCount", 0}}, false},
    };
    for (const auto& c : cases) {
        store().removeAll();
        open({.nameGame = c.nameGame, .money = 40, .hours = c.hours, .kind = c.kind});
        // The click leaves a request, and the dispatcher pays it when frames run. The money is
        // therefore still 0 on the next line and 40 * 2 = 80 after the frames.
        panel.doubled->click();
        EXPECT_EQ(store().getInt("Money"), 0) << "nothing is paid before the grant";
        game.frames();
        EXPECT_EQ(store().getInt("Money"), 80) << c.nameGame;
        EXPECT_EQ(store().getInt("ShowRewardedVideo"), 1);
        for (auto [key, value] : c.counters)
            EXPECT_EQ(store().getInt(key), value) << c.nameGame << " " << key;
        // Presence of the key is tested, not its value: the pots bonus kind must write no wait,
        // although its panel is opened with one hour.
        EXPECT_EQ(store().has(c.nameGame), c.waits) << c.nameGame;
        if (c.waits) {
            EXPECT_EQ(minigames::storedMoment(c.nameGame), noon + c.hours * ticks::perHour);
        }
        // A granted request is cleared, amount and kind, so that later frames find nothing left to
        // pay.
        EXPECT_EQ(PlayAdd::coin, 0);
        EXPECT_EQ(PlayAdd::sceneIndex, PlayAdd::noKind);
    }

    // An event game's wait ends at once and the player stays.
    PlayAdd::nameGame = "Balls";
    PlayAdd::sceneIndex = PlayAdd::eventWaitKind;
    // The request is raised by hand, without a panel: the name and the kind are in place before
    // the flag that makes the dispatcher act on them.
    PlayAdd::check = true;
    game.frames();
    // The wait is kept under a longer key than the name given above. Noon is the current time, so
    // nothing is left to wait.
    EXPECT_EQ(minigames::storedMoment("TimerBallsGame"), noon);
    // Unlike the panel kinds above, which go back to noKind, this one stays set after its grant.
    EXPECT_EQ(PlayAdd::sceneIndex, PlayAdd::eventWaitKind);
    EXPECT_FALSE(PlayAdd::check1);
}

// CountLakeInc holds the count at which the next tier is reached. A payout adds one to CountLake:
// 3 becomes 4 and leaves the cursor alone, 4 becomes 5 and sets it to 10, 9 becomes 10 and sets
// 20, 49 becomes 50 and sets -1.
TEST_F(MiniGamePayout, TheLakesTierCursorStepsAtItsThresholds) {
    struct Case {
        int countBefore;
        int cursorAfter;
    };
    for (auto c : {Case{3, -100}, Case{4, 10}, Case{9, 20}, Case{49, -1}}) {
        store().removeAll();
        store().setInt("CountLake", c.countBefore);
        // Puts the cursor on the count about to be reached: 10 for 9, 50 for 49. The cases 3 and 4
        // leave the key unset, so the first tier has to work without a stored cursor.
        if (c.countBefore >= 9) store().setInt("CountLakeInc", c.countBefore + 1);
        open({.nameGame = "LakeMiniGame", .money = 100, .hours = 3, .kind = PlayAdd::lakeKind});
        // The badge must be in place and hidden before the click, because the announcement happens
        // within it and no frame runs before the checks.
        auto& badge = engine::world().loadedScenes().back()->create("Badge");
        badge.setActive(false);
        PoolObject::AchiveImageStartic = badge;
        panel.single->click();
        EXPECT_EQ(store().getInt("CountLake"), c.countBefore + 1);
        // The default of -100 tells a cursor that was not written from -1, which is a real value
        // after the last case.
        EXPECT_EQ(store().getInt("CountLakeInc", -100), c.cursorAfter) << c.countBefore;
        EXPECT_EQ(store().getInt("CountLakeIncIteration"), 0) << "only the doubled payout counts for tasks";
        // A reached tier is announced once, here and now: the achievements' watcher is left nothing
        // to announce again a second later (its flag is the placements' way to announce).
        EXPECT_EQ(badge.activeSelf(), c.cursorAfter != -100) << c.countBefore;
        EXPECT_FALSE(AchivmentImageController::check) << c.countBefore;
        PoolObject::AchiveImageStartic = nullptr;
    }
}

// ---- the play view ------------------------------------------------------------------------------

TEST(PlayViewFit, KeepsTheWholeViewInSightEvenly) {
    struct Case {
        float halfWidth, halfHeight, scale;
    };
    // 2:1 shows it whole, wider shows more scenery, 4:3 and narrower shrink it to fit its width, and a
    // window of no size leaves it alone.
    for (auto c : {Case{10, 5, 1}, Case{11.667f, 5, 1}, Case{6.6667f, 5, 0.66667f}, Case{5, 5, 0.5f},
                   Case{10, 4, 0.8f}, Case{0, 5, 1}}) {
        // For a view of 20 by 10 the scale is the smallest of 1, window width / 20 and window
        // height / 10. Half width 6.6667 gives 13.3333 / 20 = 0.66667, half height 4 gives 8 / 10
        // = 0.8, and half width 11.667 would give 1.1667 but is held at 1. Zero width is the
        // exception: it gives 1, not 0. The tolerance covers the rounded inputs.
        EXPECT_NEAR(PlayViewFit::scaleFor({20, 10}, c.halfWidth, c.halfHeight), c.scale, 1e-3f)
            << c.halfWidth;
    }
}

} // namespace
