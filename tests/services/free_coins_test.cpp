// The free coins (three a play day, whatever the save holds), their count beside the button, and the
// missed advent day's request.
#include "../shell/shell_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "platform/store.h"
#include "seasons/advent_calendar_part.h"
#include "seasons/last_season_table.h"
#include "services/free_coins.h"
#include "services/play_add.h"
#include "shell/game_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/pool_object.h"

#include <gtest/gtest.h>

namespace {

// PlayAdd and the scene manager keep their state in static members, which outlive a test. SetUp
// therefore puts each one used here to a known value, whatever an earlier test left.
struct FreeCoins : ::testing::Test {
    shell::testing::ShellHost game;

    void SetUp() override {
        // A way back is recorded: the free coins must still leave the player where they are.
        ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index = "SceneCafe";
        PlayAdd::sceneIndex = PlayAdd::noKind;
        PlayAdd::check = PlayAdd::check1 = false;
        PlayAdd::coin = 0;
        PlayAdd::nameGame = "LakeMiniGame";
    }
    // Cleared so that no later test finds a way back recorded.
    void TearDown() override { ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index.clear(); }
    platform::Store& store() { return game.host->store(); }
    std::int64_t points() { return store().getInt(LastSeasonTable::key("pointsSeasons")); }
};

TEST_F(FreeCoins, ThreeRewardsAPlayDayWhateverTheSaveHolds) {
    // One save as found before the tap, and what the tap must leave in it.
    struct Case {
        const char* name;
        const char* day;   ///< stored "DayOfWathcingNews" (nullptr: absent), as text
        const char* taken; ///< stored "DayOfWathcingNewsCount" (nullptr: absent), as text
        bool granted;
        int takenAfter;
    };
    engine::Object* badge = nullptr;
    game.show([&](engine::Scene& s) { badge = &s.create("Badge"); });
    PoolObject::AchiveImageStartic = *badge;
    // Today is play day 4 throughout. With day "4" and count "2" the tap is the third and is
    // granted; with "3" it is refused and the count stays. Day "3" is another day, so its three
    // are forgotten and the count becomes 1. "4th" must not pass for 4, and "-7" must not buy
    // extra rewards: both start again at 1.
    for (auto c : {
             Case{"first of the day", nullptr, nullptr, true, 1},
             Case{"the third", "4", "2", true, 3},
             Case{"the fourth", "4", "3", false, 3},
             Case{"a new day", "3", "3", true, 1},
             Case{"a damaged date", "4th", "3", true, 1},
             Case{"a damaged count", "4", "-7", true, 1},
         }) {
        // Without this, money, points and counts would run on from one case to the next.
        store().removeAll();
        store().setInt("CountDay", 4);
        // Written as text, since setInt could not store a damaged value such as "4th".
        if (c.day) store().setString("DayOfWathcingNews", c.day);
        if (c.taken) store().setString("DayOfWathcingNewsCount", c.taken);
        // One below the 25 that lights the badge: a granted tap shows it, a refused one leaves 24
        // and the badge hidden.
        store().setInt("CountNewsAd", 24);
        badge->setActive(false);

        EXPECT_EQ(DiscountController().PlayAdd(), c.granted) << c.name;

        EXPECT_EQ(store().getInt("Money"), c.granted ? PlayAdd::freeCoins : 0) << c.name;
        EXPECT_EQ(points(), c.granted ? 2 : 0) << c.name;
        EXPECT_EQ(GameManager::storedInt("DayOfWathcingNewsCount"), c.takenAfter) << c.name;
        // Today's number is in the save after each case, also where the date was absent or
        // damaged.
        EXPECT_EQ(GameManager::storedInt("DayOfWathcingNews"), 4) << c.name;
        EXPECT_EQ(store().getInt("CountNewsAd"), c.granted ? 25 : 24) << c.name;
        EXPECT_EQ(badge->activeSelf(), c.granted) << c.name << ": the 25th is announced";
        // Nothing is left pending and the player stays; the last game's name is untouched.
        EXPECT_EQ(PlayAdd::coin, 0) << c.name;
        EXPECT_EQ(PlayAdd::sceneIndex, PlayAdd::noKind) << c.name;
        EXPECT_FALSE(PlayAdd::check1) << c.name;
        EXPECT_EQ(PlayAdd::nameGame, "LakeMiniGame");
    }
    // The static member would otherwise keep referring to an object of this test's scene.
    PoolObject::AchiveImageStartic = nullptr;
}

TEST_F(FreeCoins, TheLabelCountsTheDaysRewardsAndStartsAfreshOnANewDay) {
    store().setInt("CountDay", 7);
    // The three rewards belong to day 6 while today is 7.
    store().setInt("DayOfWathcingNews", 6);
    store().setInt("DayOfWathcingNewsCount", 3);
    engine::ui::Label* label = nullptr;
    // Builds a new scene at each call and points label at the new one, so the label must not be
    // used from before a call.
    auto showLabel = [&] {
        game.show([&](engine::Scene& s) {
            auto& o = s.create("Count");
            label = &o.add<engine::ui::Label>();
            o.add<NewsCountWatched>();
        });
    };
    showLabel();
    EXPECT_EQ(label->text, "0 / 3") << "yesterday's three do not count today";

    DiscountController button;
    // Four taps for three rewards: the last one changes neither the text nor the money, which ends
    // at three times freeCoins.
    for (const char* shown : {"1 / 3", "2 / 3", "3 / 3", "3 / 3"}) {
        button.PlayAdd();
        // The label is brought up to date by the scene's frames and not by the tap itself.
        game.frames();
        EXPECT_EQ(label->text, shown);
    }
    EXPECT_EQ(store().getInt("Money"), 3 * PlayAdd::freeCoins);

    store().setInt("CountDay", 8);
    showLabel();
    EXPECT_EQ(label->text, "0 / 3");
    // The same button object that was refused on day 7 grants again on day 8, so the limit comes
    // from the save and not from the button.
    EXPECT_TRUE(button.PlayAdd());
}

// The box opens at once, but the reward is just requested: the PlayAdd object in the scene grants
// it in a later frame. The test looks at both moments.
TEST_F(FreeCoins, AMissedAdventDayIsGrantedWithoutCoinsOrAWayBack) {
    int taps = 0;
    AdventCalendarPart* box = nullptr;
    engine::Object* badge = nullptr;
    game.show([&](engine::Scene& s) {
        // Without this object nothing would pick up the request, and the points would stay at 0.
        s.create("Dispatcher").add<PlayAdd>();
        auto& o = s.create("Box");
        badge = &o.addChild("Badge");
        box = &o.add<AdventCalendarPart>();
        box->add = *badge;
        box->addMod = true;
        box->tap = [&] { ++taps; };
    });

    box->PlayAd();
    EXPECT_EQ(taps, 1) << "the box opens as on its own day";
    EXPECT_FALSE(box->addMod);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(points(), 0) << "granted in the dispatcher's next frame";

    game.frames();
    EXPECT_EQ(points(), 2);
    // The points go up by 2 as with the free coins, but no money is paid.
    EXPECT_EQ(store().getInt("Money"), 0);
    EXPECT_FALSE(store().has("LakeMiniGame")) << "the last game's wait is not written again";
    // The kind stays set after the grant, which is one reason why SetUp resets it.
    EXPECT_EQ(PlayAdd::sceneIndex, PlayAdd::adventKind);
    EXPECT_FALSE(PlayAdd::check1);
}

} // namespace
