// The seven-day calendar: its stored record, the days' states as the dates go by, and the panel driven
// by its day buttons, across restarts and missed days.
#include "../shell/shell_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "items/item_list.h"
#include "platform/clock.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"
#include "progress/daily_reward.h"
#include "scenes/calendar.h"
#include "services/notifications/notification_permission.h"
#include "services/notifications/notification_pusher.h"
#include "shell/localization_manager.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

namespace ui = engine::ui;
using platform::Ticks;
using platform::ticks::perDay;
using platform::ticks::perHour;
using shell::testing::ShellHost;

// Midnight unless an hour is given. The conversion's result is dereferenced unchecked, so pass
// real calendar dates.
Ticks date(int y, int m, int d, int h = 0, int min = 0) { return *platform::fromCivil(y, m, d, h, min); }

// Writes one letter per day by using the state's number as an index: 0 gives L, 1 gives O and 2
// gives C. Reordering the states would change what the letters mean.
std::string states(const DailyRewardData& data, Ticks nowUtc) {
    std::string out;
    for (int i = 0; i < DailyRewardData::TotalDays; ++i)
        out += "LOC"[static_cast<int>(data.GetRewardState(i, nowUtc))];
    return out;
}

// Each text is read and written back. Short claims are filled up with 0, long ones cut to seven,
// and a character other than 1 counts as unclaimed. Without exactly one separator there is no
// record.
TEST(CalendarRecord, ReadsItsStoredText) {
    const Ticks today = date(2026, 5, 1);
    struct Case {
        const char* text;
        bool record;
        Ticks first;
        const char* claimed; ///< as it is written back
    } cases[] = {
        {"2025-03-03|0000000", true, date(2025, 3, 3), "2025-03-03|0000000"},
        {"2025-03-03|11", true, date(2025, 3, 3), "2025-03-03|1100000"},
        {"2025-03-03|1x1", true, date(2025, 3, 3), "2025-03-03|1010000"},
        {"2025-03-03|111111111", true, date(2025, 3, 3), "2025-03-03|1111111"},
        // A date that cannot be read begins today; the claims are kept.
        {"the third of March|1100000", true, today, "2026-05-01|1100000"},
        {"", false, 0, ""},
        {"2025-03-03", false, 0, ""},
        {"2025-03-03|11|00", false, 0, ""},
    };
    for (const auto& c : cases) {
        // The time passed in is 15:00, yet an unreadable date must become plain `today`: the
        // fallback drops the hour.
        auto data = DailyRewardData::FromString(c.text, today + 15 * perHour);
        ASSERT_EQ(data.has_value(), c.record) << c.text;
        if (!data) continue;
        EXPECT_EQ(data->firstLoginDate, c.first) << c.text;
        EXPECT_EQ(data->ToSaveString(), c.claimed) << c.text;
    }
}

// Day index i opens i days after the first login: from 3 March, the 8th opens indices up to 5 and
// the 9th the last. A clock set back before the start locks the unclaimed days and keeps the
// claim.
TEST(CalendarRecord, EachDayOpensOnItsDateAndAMissedDayWaits) {
    DailyRewardData data{date(2025, 3, 3), {true, false, false, false, false, false, false}};
    struct Case {
        Ticks nowUtc;
        const char* states; ///< L locked, O open to claim, C claimed
    } cases[] = {
        {date(2025, 3, 3, 9), "CLLLLLL"},  {date(2025, 3, 4, 0, 1), "COLLLLL"},
        {date(2025, 3, 8, 12), "COOOOOL"}, {date(2025, 3, 9, 12), "COOOOOO"},
        {date(2025, 4, 20), "COOOOOO"},    {date(2025, 3, 2, 23), "CLLLLLL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(states(data, c.nowUtc), c.states) << platform::formatStamp(c.nowUtc);

    // Only an open day can be claimed.
    data.Claim(3, date(2025, 3, 4));
    // On 4 March index 1 is the one open day. Index 3 is still locked and index 0 already claimed,
    // so those two calls leave the record alone.
    data.Claim(1, date(2025, 3, 4));
    data.Claim(0, date(2025, 3, 4));
    EXPECT_EQ(data.ToSaveString(), "2025-03-03|1100000");
    // Counts to the next midnight: from 23:59 that is sixty seconds.
    EXPECT_EQ(DailyRewardData::TimeUntilNextReward(date(2025, 3, 4, 23, 59)),
              60 * platform::ticks::perSecond);
}

/// The calendar in a scene of its own, as the bootstrap makes it: the manager with its open button, and
/// the panel. `restart` makes it again from what was stored, as a new start of the game does.
struct Calendar : ::testing::Test {
    ShellHost game;
    // Points into the current scene, as do `request` and `calendar`; each restart sets them anew,
    // so don't keep copies across one.
    engine::Object* openButton = nullptr;
    engine::Object* request = nullptr; ///< the invitation to allow reminders
    scenes::Calendar calendar;

    // Builds no scene: a test can still change the store before its first `restart`.
    void SetUp() override {
        game.linkData({"items", "art", "Localization"});
        // A fixed clock makes the expected dates exact; the first login falls on 3 March 2026 at
        // 10:00.
        platform::clock().simulate(date(2026, 3, 3, 10));
        store().setInt("FirstIn", 2);
        store().setInt("Money", 100);
        store().setString("allIndexOfBuyedProduct", "I100");
    }
    // The simulated time belongs to a clock shared beyond this fixture, so it is handed back for
    // the tests that follow.
    void TearDown() override { platform::clock().useSystemTime(); }
    platform::Store& store() { return game.host->store(); }

    // Replaces the scene but leaves the store and the clock as they are, so whatever carries over
    // has to come from the stored record.
    void restart() {
        game.show([this](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            auto& button = canvas.addChild("Calendar");
            button.add<ui::Button>();
            // Starts hidden, so a visible button is the manager's decision.
            button.setActive(false);
            openButton = &button;
            // The manager comes before the panel, which is built around it.
            auto& manager = s.create("Gifts").add<DailyRewardManager>();
            manager.openRewardPanelButton = button;
            calendar = scenes::buildCalendar(canvas, manager);
            auto& reminders = s.create("Notifications");
            reminders.add<NotificationPusher>();
            request = &canvas.addChild("Request");
            request->setActive(false);
            reminders.add<NotificationPermissionManager>().panelRequest = *request;
            // The handler holds its own reference to this scene's panel; reading `calendar` at
            // click time would give whatever the latest restart stored there.
            engine::Ref<engine::Object> root = calendar.root;
            button.get<ui::Button>().onClick.add([root] { root->setActive(true); });
        });
    }
    // Moves the clock alone. The tests follow it with `restart`, so the calendar meets the new
    // date as a fresh start does.
    void later(Ticks by) { platform::clock().advance(by); }
    /// Opens the calendar with its button and presses day `n`'s button, twice.
    void claim(int n) {
        // The button has to be showing, so `claim` can't be used once all seven days are taken.
        ASSERT_TRUE(openButton->activeSelf());
        openButton->get<ui::Button>().click();
        game.frames();
        // Buttons count from 1 and the record from 0: `claim(2)` presses Day2, which is the
        // record's second digit.
        auto& day = calendar.root->findPath("Panel/Content/Day" + std::to_string(n))->get<ui::Button>();
        day.click();
        // The second press comes before any frame has run, so a payout guarded merely by the panel
        // closing would happen twice.
        day.click();
        game.frames();
    }
    std::string stored() { return store().getString("daily_reward_data"); }
    bool owns(int id) { return items::ItemList(store().getString("allIndexOfBuyedProduct")).contains(id); }
};

TEST_F(Calendar, PaysEachOfItsSevenDaysOnceAcrossRestartsAndMissedDays) {
    restart();
    EXPECT_EQ(stored(), "2026-03-03|0000000");
    claim(1);
    EXPECT_TRUE(owns(107));
    EXPECT_FALSE(calendar.root->activeSelf()) << "a day's gift closes the panel";
    // The press itself goes through; the day is locked on its date, so the money stays at 100.
    claim(2); // not yet open
    EXPECT_EQ(store().getInt("Money"), 100);

    // Now 6 March: days 1 to 4 are open, and day 3 is passed over on purpose.
    later(3 * perDay);
    restart();
    claim(2);
    // Opens the panel again for a day already taken: 100 + 1500 must stay 1600.
    claim(2);
    EXPECT_EQ(store().getInt("Money"), 1600) << "day 2 pays 1500 once";
    claim(4);
    EXPECT_TRUE(owns(1676));
    EXPECT_FALSE(owns(1456)) << "a missed day waits";
    // The third digit is still 0: claiming day 4 neither fills nor forfeits the day before it.
    EXPECT_EQ(stored(), "2026-03-03|1101000");

    // On 26 March the whole week has long been open, and the missed day 3 still pays.
    later(20 * perDay);
    restart();
    for (int n : {3, 5, 6}) claim(n);
    EXPECT_TRUE(owns(1456) && owns(2311) && owns(2476));
    claim(7);
    EXPECT_TRUE(owns(2487) && owns(1311));
    EXPECT_EQ(store().getInt("Token"), 30);
    EXPECT_TRUE(calendar.lastPanel->activeSelf());
    EXPECT_EQ(stored(), "2026-03-03|1111111");
    EXPECT_FALSE(openButton->activeSelf()) << "all taken: the button goes";

    // A completed record must neither begin a new week nor pay again at the next start.
    restart();
    EXPECT_FALSE(openButton->activeSelf());
    EXPECT_EQ(store().getInt("Money"), 1600);
    EXPECT_EQ(store().getInt("Token"), 30);
}

TEST_F(Calendar, EachGiftButTheLastLeavesAReminderForNoonOfTheNextDay) {
    restart();
    // Looks the reminder up afresh on each call, since a claim can replace or remove it.
    auto reminder = [] { return platform::notifications().scheduled(NotificationPusher::rewardReminderId); };
    claim(1);
    EXPECT_TRUE(request->activeSelf()) << "the first gift invites the player to allow reminders";
    ASSERT_TRUE(reminder());
    // Claimed at 10:00 on 3 March, due at noon on the 4th: the hour is fixed and not counted from
    // the claim.
    EXPECT_EQ(reminder()->fireUtc, date(2026, 3, 4, 12));
    EXPECT_EQ(reminder()->title, "A gift is waiting");

    // From 10:00 on 3 March this leads to 23:50 on the 4th, close to midnight, where rounding to
    // the wrong day would show.
    later(perDay + 13 * perHour + 50 * platform::ticks::perMinute); // 23:50 the next day
    restart();
    request->setActive(false);
    claim(2);
    EXPECT_FALSE(request->activeSelf()) << "only the first gift asks";
    ASSERT_TRUE(reminder());
    EXPECT_EQ(reminder()->fireUtc, date(2026, 3, 5, 12)) << "twelve hours and ten minutes on";
    // The reminders share one id, so a later claim overwrites the pending one and they don't pile
    // up.
    EXPECT_EQ(platform::notifications().scheduled().size(), 1u) << "it replaces the one before";

    later(10 * perDay);
    restart();
    for (int n : {3, 4, 5, 6}) claim(n);
    ASSERT_TRUE(reminder());
    // The reminder was there just before this claim, so its absence afterwards is the last claim's
    // doing.
    claim(7);
    EXPECT_FALSE(reminder()) << "the last gift leaves none";
}

// Losing the date must not hand out gifts again: days 1 and 2 stay claimed, and the week is
// counted anew from today.
TEST_F(Calendar, AnUnreadableDateCountsAsTodayAndKeepsTheClaims) {
    store().setString("daily_reward_data", "03/03/2026|1100000");
    restart();
    EXPECT_EQ(stored(), "2026-03-03|1100000") << "written back with today's date";
    claim(1);
    claim(2);
    EXPECT_FALSE(owns(107));
    EXPECT_EQ(store().getInt("Money"), 100);
    // With the start reset to 3 March, day 3 opens on the 5th.
    later(2 * perDay);
    restart();
    claim(3);
    EXPECT_TRUE(owns(1456));
    EXPECT_EQ(store().getInt("Money"), 100);
}

TEST_F(Calendar, WaitsForTheFirstRunToEndAndThenOpensItself) {
    store().setInt("FirstIn", 1);
    restart();
    // Not even an empty record is written: that would start counting the seven days during the
    // first run.
    EXPECT_FALSE(store().has("daily_reward_data"));
    EXPECT_FALSE(openButton->activeSelf());
    store().setInt("FirstIn", 2);
    // Starts the calendar within the running scene, with no restart; the panel then opens without
    // its button being clicked.
    DailyRewardManager::Instance->LoadFromTask();
    game.frames();
    EXPECT_TRUE(openButton->activeSelf());
    EXPECT_TRUE(calendar.root->activeSelf());
    EXPECT_EQ(stored(), "2026-03-03|0000000");
}

} // namespace

namespace {

TEST_F(Calendar, AGiftPictureShowsTakenOnlyOnceTwoGiftsAreTaken) {
    restart();
    // The scene that `restart` has just shown; the gift picture is added to it.
    auto& scene = *engine::world().loadedScenes().back();
    auto& view = scene.create("Gift");
    auto& taken = view.addChild("Taken");
    auto& waits = view.addChild("Waits");
    // Kept inactive while the component gets its item and its two pictures, so that its first
    // showing finds them set.
    view.setActive(false);
    auto& gift = view.add<DeilyRewardItemController>();
    gift.itemid = 1456;
    gift.geted = taken;
    gift.rewared = waits;
    struct Case {
        const char* list;  ///< nullptr: none stored
        bool taken, waits; ///< as shown, from both shown
    } cases[] = {
        {nullptr, false, true},     {"I1456", false, true},     // a single entry waits, whatever it is
        {"I107I1456", true, false}, {"I107I14560", true, true}, // not among them: left as it was
        {"I107Ix1456", true, true},
    };
    for (const auto& c : cases) {
        if (c.list)
            store().setString("DeilyRewardItemController", c.list);
        else
            store().remove("DeilyRewardItemController");
        // Hidden and shown again because the picture is decided on being shown. Both parts are
        // switched on in between, so a case that changes nothing reads as true, true.
        view.setActive(false);
        taken.setActive(true);
        waits.setActive(true);
        view.setActive(true);
        EXPECT_EQ(taken.activeSelf(), c.taken) << (c.list ? c.list : "none");
        EXPECT_EQ(waits.activeSelf(), c.waits) << (c.list ? c.list : "none");
    }
    store().setString("DeilyRewardItemController", "I107");
    gift.GetReward();
    // Taking the gift appends its number to the list, keeping the entries before it.
    EXPECT_EQ(store().getString("DeilyRewardItemController"), "I107I1456");
}

TEST_F(Calendar, TheDailyPanelOpensAtStartUnlessSeenThisPlayDay) {
    // The panel opens when the day last seen differs from the play day: 2 against 3 opens it,
    // while 3 against 3, or 0 against 0 on a new save, doesn't.
    for (auto [seen, day, opens] : {std::tuple{0, 0, false}, {0, 3, true}, {3, 3, false}, {2, 3, true}}) {
        store().setInt("DailyReword", seen);
        store().setInt("CountDay", day);
        engine::Object* panel = nullptr;
        game.show([&](engine::Scene& s) {
            auto& p = s.create("Daily");
            // Hidden before the opener is added, so a panel seen active was opened by it.
            p.setActive(false);
            s.create("Opener").add<DailyReword>().panel = p;
            panel = &p;
        });
        game.frames();
        EXPECT_EQ(panel->activeSelf(), opens) << seen << " " << day;
    }
}

} // namespace
