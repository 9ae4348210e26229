// The reminders: the set scheduled on going away and cancelled on coming back, the calendar's special
// ones, the return that counts as opened from a notification, the permission with the settings'
// switch and its follower, and the time of day.
#include "../shell/shell_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "platform/clock.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"
#include "scenes/notification_panels.h"
#include "services/notifications/notification_helper.h"
#include "services/notifications/notification_permission.h"
#include "services/notifications/notification_pusher.h"
#include "services/notifications/notification_timer.h"
#include "services/notifications/push_natifications.h"
#include "services/notifications/switch_notification_button.h"
#include "shell/localization_manager.h"
#include "support/time_zone.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

namespace ui = engine::ui;
using platform::PermissionAnswer;
using platform::Ticks;
using platform::ticks::perMinute;
using platform::ticks::perSecond;

// The local time on day d of March 2026, so at(4, 7, 30) is half past seven on the 4th. The
// optional from fromCivil is dereferenced unchecked, so the arguments must name a real date and
// time.
Ticks at(int d, int h, int m = 0) { return *platform::fromCivil(2026, 3, d, h, m); }

// Wires the pusher, the permission manager, its watcher and the settings row into one small scene,
// with the clock set to 10:00 on 3 March 2026, from which most expected times are counted. The
// schedule and the clock are global, while the store belongs to this fixture's host.
struct Reminders : ::testing::Test {
    shell::testing::ShellHost game;
    engine::Object* request = nullptr;
    scenes::ReminderControls controls;

    void SetUp() override {
        // The host's data folder gets links to the build's copies before the scene is made, so
        // that whatever the scene loads finds them.
        for (const char* folder : {"art", "Localization"})
            std::filesystem::create_directory_symlink(std::filesystem::path(FT_BUILD_DIR) / "data" / folder,
                                                      game.data / folder);
        // Set before the scene exists, so its components start at this time too: with no time
        // chosen, the reminders are expected at 10:00 because of it.
        platform::clock().simulate(at(3, 10));
        game.show([this](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            auto& services = s.create("Notifications");
            services.add<NotificationPusher>();
            auto& manager = services.add<NotificationPermissionManager>();
            request = &canvas.addChild("Request");
            // Hidden from the start, so a test that later finds it active knows the permission
            // manager opened it.
            request->setActive(false);
            manager.panelRequest = *request;
            auto& row = canvas.addChild("Row");
            controls = scenes::buildReminderControls(row, 612, canvas);
            // The watcher gets the same switch that press() clicks, so what it changes by itself
            // shows in switchShowsOn().
            services.add<NotificationPermissionWatcher>().panel = {controls.toggle};
        });
        // pusher() and permission() dereference their Instance unchecked, so the components must
        // have come alive before a test body runs.
        game.frames(2);
    }
    // The answer is set through a static function and the clock is global, so both outlast the
    // fixture; left as they are, they would reach into the next test.
    void TearDown() override {
        platform::Notifications::setAnswer(std::nullopt);
        platform::clock().useSystemTime();
    }
    platform::Store& store() { return game.host->store(); }
    platform::Notifications& schedule() { return platform::notifications(); }
    NotificationPusher& pusher() { return *NotificationPusher::Instance; }
    NotificationPermissionManager& permission() { return *NotificationPermissionManager::Instance; }

    // Sorted, so a test can compare with a plain ascending list whatever order the schedule keeps
    // its entries in.
    std::vector<int> scheduledIds() {
        std::vector<int> ids;
        for (const auto& n : schedule().scheduled()) ids.push_back(n.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The due time as local time, or nullopt when the id is not scheduled, which lets a case
    // expect absence with the same comparison. The offset added is the clock's present one, not
    // that of the due day, so the summer time test compares fireUtc directly.
    std::optional<Ticks> due(int id) {
        const auto* n = schedule().scheduled(id);
        if (!n) return std::nullopt;
        return n->fireUtc + platform::clock().utcOffset();
    }
    /// The device's permission as it would be after the player answered `answer`.
    void devicePermission(std::optional<PermissionAnswer> answer) {
        // Removed before the schedule is attached again, so that an answer kept from an earlier
        // case cannot come back and nullopt really means never asked.
        std::filesystem::remove(game.root / "home" / "notifications.json");
        schedule().attach(game.root / "home", &store(), false);
        // The pusher was set up against the schedule as it stood before; clearing the flag keeps
        // it from taking that work as done.
        pusher().initialized = false;
        if (answer) {
            // The answer has to be in place before the request, which takes it as the player's
            // reply. It stays set afterwards, so a test that wants another reply to a later
            // request sets it after this call.
            platform::Notifications::setAnswer(answer);
            schedule().requestPermission({});
        }
        // The manager keeps its own flags, so they are refreshed here from the device's new state,
        // also when nothing was asked.
        permission().UpdatePermissionStatus();
    }
    void press() {
        controls.toggle->object().get<ui::Button>().click();
        game.frames();
    }
    // On means exactly 1, so a switch still sliding, or one that has just left its end, counts as
    // off.
    bool switchShowsOn() { return controls.toggle->toggle->scrollBar->value() == 1.0f; }
};

// Ids 11 to 18 are the daily reminders, one for each of the next eight days, and 20 is the one for
// the games. Kept ascending to match scheduledIds().
const std::vector<int> everyReminder{11, 12, 13, 14, 15, 16, 17, 18, 20};

// Each case fills the store, pauses the host, compares the schedule and resumes. Id 11 falls on
// the next day and 18 on the eighth, at the chosen time if both hour and minute are set. Id 20
// falls two hours after 10:00, at 12:00, unless the lake's wait ends later: 10:00 plus three hours
// gives 13:00, while a wait until 10:01 leaves it at 12:00.
TEST_F(Reminders, GoingAwaySchedulesTheSetAtItsTimesAndComingBackCancelsIt) {
    struct Case {
        const char* name;
        int hour, minute;     ///< the chosen time; -1 none
        int daily, games;     ///< "NotificationsEnabled", "MiniGamesEnabled"; -1 absent
        const char* lakeWait; ///< "LakeMiniGame" (nullptr: absent)
        std::vector<int> ids;
        std::optional<Ticks> day1, day8, games20;
    } cases[] = {
        {"the start's time of day", -1, -1, -1, -1, nullptr, everyReminder, at(4, 10), at(11, 10), at(3, 12)},
        {"half past seven", 7, 30, -1, -1, nullptr, everyReminder, at(4, 7, 30), at(11, 7, 30), at(3, 12)},
        {"midnight", 0, 0, -1, -1, nullptr, everyReminder, at(4, 0), at(11, 0), at(3, 12)},
        {"an hour without its minute", 7, -1, -1, -1, nullptr, everyReminder, at(4, 10), at(11, 10),
         at(3, 12)},
        {"daily ones off", -1, -1, 0, 1, nullptr, {20}, std::nullopt, std::nullopt, at(3, 12)},
        {"the games' off",
         -1,
         -1,
         1,
         0,
         nullptr,
         {11, 12, 13, 14, 15, 16, 17, 18},
         at(4, 10),
         at(11, 10),
         std::nullopt},
        {"a wait a minute away", -1, -1, -1, -1, "+1m", everyReminder, at(4, 10), at(11, 10), at(3, 12)},
        {"a wait three hours away", -1, -1, -1, -1, "+3h", everyReminder, at(4, 10), at(11, 10), at(3, 13)},
        {"an unreadable wait", -1, -1, -1, -1, "soon", everyReminder, at(4, 10), at(11, 10), at(3, 12)},
    };
    for (const auto& c : cases) {
        // Removed rather than set to 0, since an absent switch counts as on here and a case must
        // not inherit the one before.
        for (const char* key : {"NotificationsEnabled", "MiniGamesEnabled", "LakeMiniGame"})
            store().remove(key);
        // Unlike the switches, the time is written even when it is -1, the value that the time
        // panel's reset stores as well.
        store().setInt("NotificationTimerHour", c.hour);
        store().setInt("NotificationTimerMinutes", c.minute);
        if (c.daily >= 0) store().setInt("NotificationsEnabled", c.daily);
        if (c.games >= 0) store().setInt("MiniGamesEnabled", c.games);
        // The wait is kept as local ticks written out in decimal, so it is built from the local
        // time and not from UTC.
        Ticks now = platform::clock().nowLocal();
        if (c.lakeWait) {
            std::string w = c.lakeWait;
            std::string text = w == "+1m"   ? std::to_string(now + perMinute)
                               : w == "+3h" ? std::to_string(now + 3 * platform::ticks::perHour)
                                            : w;
            store().setString("LakeMiniGame", text);
        }
        // Going through the host checks the whole path from the platform's pause to the pusher.
        game.host->setPaused(true);
        EXPECT_EQ(scheduledIds(), c.ids) << c.name;
        EXPECT_EQ(due(11), c.day1) << c.name;
        EXPECT_EQ(due(18), c.day8) << c.name;
        EXPECT_EQ(due(20), c.games20) << c.name;
        // With the daily ones off, id 11 has no entry and scheduled(11) would give a null pointer,
        // so these checks run only when the case expects a day.
        if (c.day1) {
            EXPECT_EQ(schedule().scheduled(11)->channel, "FernwickChannel") << c.name;
            EXPECT_EQ(schedule().scheduled(11)->title, "Tavi is waiting by the pond") << c.name;
        }
        game.host->setPaused(false);
        // The return has to leave nothing behind, which also gives the next case an empty schedule
        // to start from.
        EXPECT_TRUE(scheduledIds().empty()) << c.name;
    }
}

// A pause report schedules only if a return came since the last one. Ids outside the usual set
// survive the pass but not the return.
TEST_F(Reminders, OnePassPerStayAwayThatLeavesTheSpecialOnesAlone) {
    pusher().CreateNotification("Gift", "Open it", at(4, 12), 31, "speciall", "icon_large");
    // Sent straight to the world, so that the same report can be given twice running without a
    // return between.
    game.host->world().broadcastPause(true);
    // Taken out by hand as a probe: were the second report to run the pass again, id 11 would be
    // back.
    schedule().cancel(11);
    game.host->world().broadcastPause(true);
    EXPECT_FALSE(schedule().isScheduled(11)) << "a second report schedules nothing again";
    EXPECT_EQ(due(31), at(4, 12));
    game.host->world().broadcastPause(false);
    EXPECT_TRUE(scheduledIds().empty()) << "the gift's reminder goes with the rest";
    game.host->world().broadcastPause(true);
    EXPECT_TRUE(schedule().isScheduled(11)) << "the next stay away schedules again";
}

// Covers one reminder's life: a second one with the same id takes its place, the temporary cancel
// works on a range of ids, and the special switch stops new ones before anything is scheduled or
// stored.
TEST_F(Reminders, ASpecialReminderReplacesItsIdAndObeysItsSwitch) {
    pusher().CreateNotification("Gift", "Open it", at(4, 12), 31, "speciall", "icon_large");
    pusher().CreateNotification("Gift", "Open it now", at(5, 12), 31, "speciall", "icon_large");
    EXPECT_EQ(scheduledIds(), std::vector<int>{31});
    EXPECT_EQ(due(31), at(5, 12));
    EXPECT_EQ(schedule().scheduled(31)->text, "Open it now");
    // The record follows the replacement too, so it holds the 5th and not the 4th. It is written
    // as UTC with seven decimals, and the simulated local noon is the same hour in UTC.
    EXPECT_EQ(store().getString("LastNotificationTime_31"), "2026-03-05T12:00:00.0000000Z");

    // The ids probe the edges of the special range. Of these and the gift's 31, only 20 and 40
    // outlive the temporary cancel, so 30 and 39 both belong to the range and 40 lies just past
    // it.
    for (int id : {20, 30, 35, 39, 40})
        pusher().CreateNotification("t", "b", at(4, 8), id, "notificationss", "notificationsl");
    pusher().CancelAllSpecialNotificationsTemporarily();
    EXPECT_EQ(scheduledIds(), (std::vector<int>{20, 40}));
    EXPECT_FALSE(schedule().scheduled(20)->bigText) << "8:00 is shown on one line";

    // With the switch off, the gift meant for the 6th leaves no entry, and its record still names
    // the 5th. The earlier cancel did not erase that record either.
    store().setInt("SpecialEnabled", 0);
    pusher().PermanentlyCancelNotification(40);
    pusher().CreateNotification("Gift", "Open it", at(6, 12), 31, "speciall", "icon_large");
    EXPECT_EQ(scheduledIds(), std::vector<int>{20});
    EXPECT_EQ(store().getString("LastNotificationTime_31"), "2026-03-05T12:00:00.0000000Z")
        << "nothing written";

    // The stand-alone helper posts on a channel of its own, repeating when asked.
    NotificationHelperAndroid::ScheduleNotification(50, "Water", "The garden", at(4, 9), "s", "l", "garden",
                                                    "g", platform::ticks::perDay);
    // An assertion and not an expectation, because the next line dereferences the channel and must
    // not run on null.
    ASSERT_TRUE(schedule().channel("garden"));
    EXPECT_EQ(schedule().channel("garden")->name, "Default Channel");
    EXPECT_EQ(schedule().scheduled(50)->repeatEvery, platform::ticks::perDay);

    // The large style holds from 9:00 up to and including 21:59; the four cases stand on both
    // sides of each edge.
    struct Style {
        int hour, minute;
        bool big;
    } styles[] = {{8, 59, false}, {9, 0, true}, {21, 59, true}, {22, 0, false}};
    for (auto s : styles) EXPECT_EQ(NotificationPusher::bigTextAt(at(4, s.hour, s.minute)), s.big) << s.hour;
}

// The same local noon lies at different UTC hours before and after the clocks change, so the
// offset must come from the reminder's own day and not from today. Both the pusher and the
// stand-alone helper are held to this.
TEST_F(Reminders, AReminderTakesTheSummerTimeOfItsOwnDay) {
    testing_support::TimeZone zone("Europe/Berlin"); // summer time from 30 March 2025
    // The simulated time is dropped here so that the zone set above decides the offsets.
    platform::clock().useSystemTime();
    // On the 29th Berlin is one hour ahead of UTC, so noon is 11:00 UTC; on the 31st it is two
    // hours ahead, so noon is 10:00 UTC.
    struct Case {
        int day, utcHour;
    } cases[] = {{29, 11}, {31, 10}};
    for (auto c : cases) {
        SCOPED_TRACE(c.day);
        Ticks noon = *platform::fromCivil(2025, 3, c.day, 12);
        Ticks utc = *platform::fromCivil(2025, 3, c.day, c.utcHour);
        pusher().CreateNotification("Gift", "Open it", noon, 31, "speciall", "icon_large");
        EXPECT_EQ(schedule().scheduled(31)->fireUtc, utc);
        // The stored record must name the same UTC moment as the schedule, since a return is later
        // judged by comparing it with the present.
        EXPECT_EQ(store().getString("LastNotificationTime_31"), platform::formatRoundTrip(utc));
        NotificationHelperAndroid::ScheduleNotification(50, "Water", "The garden", noon, "s", "l", "garden",
                                                        "g");
        EXPECT_EQ(schedule().scheduled(50)->fireUtc, utc);
    }
}

// A stored due time counts when it lies between now and five minutes ago, the far edge included:
// exactly five minutes matches, one second more does not, and a time still ahead does not either.
// One match among the records is enough.
TEST_F(Reminders, AReturnWithinFiveMinutesAfterADueTimeCountsAsOpenedFromIt) {
    // The records hold UTC, so the cases are measured from the UTC time.
    Ticks now = platform::clock().nowUtc();
    struct Case {
        const char* name;
        // Id 4999 shows that the search reaches far beyond the daily reminders' ids, and the
        // unreadable text under 11 that a bad record is passed over without ending the search.
        std::vector<std::pair<int, std::string>> records;
        bool launched;
    } cases[] = {
        {"four minutes after", {{12, platform::formatRoundTrip(now - 4 * perMinute)}}, true},
        {"five minutes after", {{4999, platform::formatRoundTrip(now - 5 * perMinute)}}, true},
        {"just over five", {{12, platform::formatRoundTrip(now - 5 * perMinute - perSecond)}}, false},
        {"before it is due", {{12, platform::formatRoundTrip(now + perMinute)}}, false},
        {"an unreadable one beside a match",
         {{11, "yesterday"}, {31, platform::formatRoundTrip(now - 2 * perMinute)}},
         true},
        {"none", {}, false},
    };
    for (const auto& c : cases) {
        // Clears the ids that the cases use, or a match left by one case would make a later one
        // succeed.
        for (int id : {11, 12, 31, 4999}) store().remove("LastNotificationTime_" + std::to_string(id));
        for (const auto& [id, text] : c.records)
            store().setString("LastNotificationTime_" + std::to_string(id), text);
        EXPECT_EQ(pusher().WasLaunchedByNotification(), c.launched) << c.name;
    }
}

// Three flags tell the states apart: granted sets the first, refusal for good the other two, and
// both a plain refusal and never having been asked leave them false.
TEST_F(Reminders, TheFlagsFollowEachAnswerOfTheDevice) {
    struct Case {
        std::optional<PermissionAnswer> answer; ///< nullopt: never asked
        bool has, deniedForGood;
    } cases[] = {
        {std::nullopt, false, false},
        {PermissionAnswer::granted, true, false},
        {PermissionAnswer::denied, false, false},
        {PermissionAnswer::deniedForGood, false, true},
    };
    for (const auto& c : cases) {
        devicePermission(c.answer);
        EXPECT_EQ(permission().HasSystemPermission, c.has);
        EXPECT_EQ(NotificationPermissionManager::WasDeniedPermanently, c.deniedForGood);
        EXPECT_EQ(permission().IsPermissionPermanentlyDenied(), c.deniedForGood);
        // Closed again before the call, so that an active panel can only come from this case's
        // ShowPanelRequest().
        request->setActive(false);
        permission().ShowPanelRequest();
        EXPECT_EQ(request->activeSelf(), !c.has) << "the invitation is for a missing permission only";
    }

    // The invitation's own button: refused for good, the invitation comes back.
    devicePermission(std::nullopt);
    // Set after devicePermission(), which with nullopt asks nothing, so this is the reply that the
    // button's own request receives.
    platform::Notifications::setAnswer(PermissionAnswer::deniedForGood);
    request->setActive(false);
    permission().RequestPermissionFromUIButton();
    EXPECT_TRUE(request->activeSelf());
    EXPECT_TRUE(NotificationPermissionManager::WasDeniedPermanently);
}

// What a press does depends on the device's state first. Never asked, it asks and stores the
// outcome; refused for good, or refused with the stored key at 1, it opens the settings and leaves
// the reminders' key alone; granted, it flips the switch, even if the key still remembers a
// refusal.
TEST_F(Reminders, TheSwitchAsksFlipsOrOpensTheSettings) {
    struct Case {
        const char* name;
        std::optional<PermissionAnswer> before; ///< the device's state before the press
        PermissionAnswer answer;                ///< what it answers when asked
        int deniedKey;                          ///< "NotificationsPermanentlyDenied" before
        int enabled, deniedAfter, settings;     ///< after the press
        bool on;
    } cases[] = {
        {"asked and granted", std::nullopt, PermissionAnswer::granted, 0, 1, 0, 0, true},
        {"asked and denied", std::nullopt, PermissionAnswer::denied, 0, 0, 0, 0, false},
        {"asked and denied for good", std::nullopt, PermissionAnswer::deniedForGood, 0, 0, 1, 0, false},
        {"refused for good before", PermissionAnswer::deniedForGood, PermissionAnswer::granted, 0, 1, 0, 1,
         false},
        {"the refusal remembered", PermissionAnswer::denied, PermissionAnswer::granted, 1, 1, 1, 1, false},
        // Allowed since, the switch is the player's own again.
        {"granted after a refusal", PermissionAnswer::granted, PermissionAnswer::granted, 1, 0, 1, 0, false},
        {"granted, on", PermissionAnswer::granted, PermissionAnswer::granted, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // Comes first because it sets the answer itself; the reply meant for the press is set
        // further down.
        devicePermission(c.before);
        // An absent key reads as 1 below, so an expected 1 in the cases that open the settings
        // means the press wrote no 0.
        store().remove("NotificationsEnabled");
        store().setInt("NotificationsPermanentlyDenied", c.deniedKey);
        platform::Notifications::setAnswer(c.answer);
        // The count runs on across cases, so the press is judged by the difference.
        int opened = schedule().settingsOpened();
        // Twenty frames are a third of a second, longer than the 0.2 s in which a second press is
        // ignored, so the previous case's press cannot swallow this one.
        game.frames(20);
        press();
        EXPECT_EQ(store().getInt("NotificationsEnabled", 1), c.enabled) << c.name;
        EXPECT_EQ(store().getInt("NotificationsPermanentlyDenied"), c.deniedAfter) << c.name;
        EXPECT_EQ(schedule().settingsOpened() - opened, c.settings) << c.name;
        EXPECT_EQ(switchShowsOn(), c.on) << c.name;
    }

    // Presses closer than 0.2 s count once.
    devicePermission(PermissionAnswer::granted);
    store().setInt("NotificationsEnabled", 1);
    store().setInt("NotificationsPermanentlyDenied", 0);
    game.frames(20);
    press();
    // Five frames are less than a tenth of a second, well inside the 0.2 s.
    game.frames(5);
    press();
    EXPECT_EQ(store().getInt("NotificationsEnabled"), 0) << "the second of two quick presses is ignored";
    // Eighteen frames are 0.3 s, so the third press counts and turns the reminders from 0 back to
    // 1.
    game.frames(18);
    press();
    EXPECT_EQ(store().getInt("NotificationsEnabled"), 1);
    EXPECT_TRUE(switchShowsOn());
}

// Nobody presses the switch here: the watcher alone must notice the change, store it and move the
// switch, in both directions.
TEST_F(Reminders, TheFollowerTurnsTheRemindersOffWithThePermissionAndOnAgain) {
    devicePermission(PermissionAnswer::granted);
    // Gives the watcher time to see the permission as granted, so that the refusal below reaches
    // it as a change.
    game.frames(10);
    // Written out so that the 0 expected later can only come from the watcher.
    store().setInt("NotificationsEnabled", 1);
    devicePermission(PermissionAnswer::denied);
    game.frames(10);
    EXPECT_EQ(store().getInt("NotificationsEnabled"), 0);
    EXPECT_FALSE(switchShowsOn());
    devicePermission(PermissionAnswer::granted);
    game.frames(10);
    EXPECT_EQ(store().getInt("NotificationsEnabled"), 1);
    EXPECT_TRUE(switchShowsOn());
}

// In the twelve-hour clock both 0 and 12 read as 12, with AM and PM telling them apart, and 13
// starts again at 1; the cases stand around these turns.
TEST_F(Reminders, TheTimeOfDayIsShownInBothClocksAndStoredOrForgotten) {
    struct Case {
        int hour;
        const char* label;
        const char* slider;
    } cases[] = {{0, "00 (12 AM)", "00\n 12 AM"},
                 {11, "11 (11 AM)", "11\n 11 AM"},
                 {12, "12 (12 PM)", "12\n 12 PM"},
                 {13, "13 (1 PM)", "13\n 1 PM"},
                 {23, "23 (11 PM)", "23\n 11 PM"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TimeHourSlider::labelText(c.hour), c.label);
        EXPECT_EQ(TimeHourSlider::sliderText(c.hour), c.slider);
    }

    auto& panel = *controls.timePanel;
    // Stored before the panel is shown, which then has to open with this time and pad the minute
    // to two digits: 21 and 5 read "21 (9 PM) : 05".
    store().setInt("NotificationTimerHour", 21);
    store().setInt("NotificationTimerMinutes", 5);
    panel.setActive(true);
    game.frames(2);
    auto& label = panel.findPath("Panel/Label")->get<ui::Label>();
    EXPECT_EQ(label.text, "Reminders at 21 (9 PM) : 05");
    EXPECT_EQ(panel.findPath("Panel/Minute/Value")->get<ui::Label>().text, "05 min");
    // Only the hour is moved, so the minute of 5 found after Set proves that the panel keeps the
    // value it opened with.
    panel.findPath("Panel/Hour/Slider")->get<ui::Slider>().setValue(6);
    panel.findPath("Panel/Set")->get<ui::Button>().click();
    game.frames();
    EXPECT_EQ(store().getInt("NotificationTimerHour"), 6);
    EXPECT_EQ(store().getInt("NotificationTimerMinutes"), 5);
    EXPECT_FALSE(panel.activeSelf());
    panel.setActive(true);
    game.frames();
    panel.findPath("Panel/Reset")->get<ui::Button>().click();
    // Reset stores -1 for both parts instead of removing the keys, which the pusher takes as no
    // time chosen.
    EXPECT_EQ(store().getInt("NotificationTimerHour"), -1);
    EXPECT_EQ(store().getInt("NotificationTimerMinutes"), -1);
}

// Checks the row's looks: when the time button shows, where the knob rests, and how the slide
// runs.
TEST_F(Reminders, TheTimeButtonShowsOnlyWhileTheSwitchStandsFullyOn) {
    devicePermission(PermissionAnswer::granted);
    game.frames(10);
    // The button is a sibling of the switch, so it is reached through their parent.
    auto* time = controls.toggle->object().parent()->findPath("Time");
    auto& bar = *controls.toggle->toggle->scrollBar;
    for (float v : {1.0f, 0.99f, 0.5f, 0.0f, 1.0f}) {
        // Set without telling the listeners, so the button has to follow the bar's value frame by
        // frame. At 0.99 it must already be hidden.
        bar.setValueWithoutNotify(v);
        game.frames();
        EXPECT_EQ(time->activeSelf(), v == 1.0f) << v;
    }
    // At rest the knob is seen whole, over the groove's left end when off and its right end when on.
    auto groove = ui::Rect::of(*controls.toggle->object().findPath("Off")).worldRect();
    auto& knob = ui::Rect::of(*controls.toggle->object().findPath("Track/Handle/Knob"));
    for (float v : {0.0f, 1.0f}) {
        bar.setValueWithoutNotify(v);
        game.frames();
        auto box = knob.worldRect();
        // A knob narrower than half the groove's height would mean that part of it is cut off.
        EXPECT_GT(box.size.x, groove.size.y / 2) << v;
        // The knob's centre is measured from the groove's left end. On a groove 144 wide it rests
        // at 42 when off and at 102 when on, as far from the right end as 42 is from the left; the
        // fractions scale this to the real width.
        EXPECT_NEAR(box.min.x + box.size.x / 2 - groove.min.x, groove.size.x * (v == 0 ? 42 : 102) / 144, 1)
            << v;
    }
    // A slide takes about a third of a second, its knob stretched on the way.
    controls.toggle->toggle->Sw();
    // Three frames are a twentieth of a second, so the slide from 1 to 0 is still under way;
    // thirty more take it well past its end, where the handle has no size of its own again.
    game.frames(3);
    EXPECT_GT(bar.handleSize(), 0);
    game.frames(30);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.handleSize(), 0);
}

} // namespace

namespace {

using platform::ticks::perDay;

// This scheduler has its own keys and ids but shares the global schedule, so making it also takes
// down the gift that the pusher had set.
TEST_F(Reminders, TheOlderSchedulerWorksOnlyWhenAskedAndTakesEverythingDownWhenShown) {
    Ticks now = platform::clock().nowLocal();
    pusher().CreateNotification("Gift", "Open it", at(4, 12), 31, "speciall", "icon_large");
    auto& older = game.host->world().loadedScenes().back()->create("Older").add<PushNatifications>();
    game.frames();
    EXPECT_TRUE(scheduledIds().empty()) << "made, it cancels every reminder of the game";

    // A wait still ahead is needed before anything is scheduled, even the daily ones. With it, the
    // daily switch adds ids 1001 to 1089, which are 89 reminders, and the games' switch one more,
    // making 90. Here an absent daily switch counts as off.
    struct Case {
        const char* name;
        int main, games; ///< its switches; -1 absent
        std::optional<Ticks> wait;
        std::size_t count; ///< reminders scheduled
        bool daily;
    } cases[] = {
        {"every wait over", 1, 1, now - perDay, 0, false},
        {"no wait stored", 1, 1, std::nullopt, 0, false},
        {"daily ones absent", -1, 1, now + 3 * platform::ticks::perHour, 1, false},
        {"both on", 1, 1, now + 3 * platform::ticks::perHour, 90, true},
        {"only the daily ones", 1, 0, now + 3 * platform::ticks::perHour, 89, true},
    };
    for (const auto& c : cases) {
        for (const char* key : {"MainNotificationenable", "GameNotificationenable", "GorshockGame"})
            store().remove(key);
        if (c.main >= 0) store().setInt("MainNotificationenable", c.main);
        if (c.games >= 0) store().setInt("GameNotificationenable", c.games);
        if (c.wait) store().setString("GorshockGame", std::to_string(*c.wait));
        // Takes down the set of the case before and lets the next call schedule anew; without it
        // the 90 of one case would still stand when 89 are expected.
        older.PauseNotifications();
        older.ResumeNotifications();
        EXPECT_EQ(schedule().scheduled().size(), c.count) << c.name;
        EXPECT_EQ(due(1001).has_value(), c.daily) << c.name;
        if (c.daily) {
            EXPECT_EQ(due(1001), at(4, 10)) << c.name;
            // Day 89 is 31 May at 10:00, outside March, so it is reached by adding days and not
            // through at().
            EXPECT_EQ(due(1089), at(3, 10) + 89 * perDay) << c.name;
        }
        // A second call with no cancel between must neither add to the set nor double it.
        older.ResumeNotifications();
        EXPECT_EQ(schedule().scheduled().size(), c.count) << c.name << ": once until the next cancel";
    }
    // The largest tick value stands for no date and is left out, so the latest real one wins
    // wherever it stands in the list. An empty list has no latest date.
    EXPECT_EQ(PushNatifications::GetMaxDate({platform::ticks::max, at(3, 9), at(5, 9), at(4, 9)}), at(5, 9));
    EXPECT_EQ(PushNatifications::GetMaxDate({}), std::nullopt);
}

// The notification's data must be an id and a sending time in ticks, split by one bar. Empty data,
// a third part or an unreadable time stores nothing.
TEST_F(Reminders, TheOlderSchedulerKeepsTheOpeningNotificationsIdAndDelay) {
    auto& older = game.host->world().loadedScenes().back()->create("Older").add<PushNatifications>();
    game.frames();
    // Sent 90 seconds before the simulated present, which is the delay expected in seconds.
    Ticks sent = platform::clock().nowUtc() - 90 * perSecond;
    struct Case {
        std::optional<std::string> data; ///< nullopt: not opened from a notification
        const char* id;                  ///< kept, or nullptr
    } cases[] = {
        {std::nullopt, nullptr},
        {"", nullptr},
        {"42|" + std::to_string(sent), "42"},
        {"42|" + std::to_string(sent) + "|x", nullptr},
        {"42|soon", nullptr},
    };
    for (const auto& c : cases) {
        // Both are removed, so a key found after the call was written by this case.
        store().remove("LastNotificationID");
        store().remove("LastNotificationDelay");
        schedule().setLaunchedBy(c.data ? std::optional<platform::LaunchingNotification>({"Tavi", *c.data})
                                        : std::nullopt);
        older.CheckIfLaunchedFromNotification();
        EXPECT_EQ(store().has("LastNotificationID"), c.id != nullptr) << c.data.value_or("-");
        if (c.id) {
            EXPECT_EQ(store().getString("LastNotificationID"), c.id);
            EXPECT_DOUBLE_EQ(store().getDouble("LastNotificationDelay"), 90);
        }
    }
    // The schedule is global, so the launch is taken back for the tests that follow.
    schedule().setLaunchedBy(std::nullopt);
}

// A switch stores its state under its name with "enable" added. The master decides whether the
// switches listed in it can be pressed, and it can stand on only with the permission.
TEST_F(Reminders, TheOlderSwitchesFollowTheMasterAndThePermission) {
    auto& s = *game.host->world().loadedScenes().back();
    auto& lakeObject = s.create("Lake");
    lakeObject.add<ui::Button>();
    auto& lake = lakeObject.add<SwitchNotificationButton>();
    lake.nameNotification = "LakeMiniGame";
    auto& mainObject = s.create("Main");
    mainObject.add<ui::Button>();
    auto& master = mainObject.add<SwitchNotificationMainButton>();
    master.nameNotification = "MainNotification";
    master.switchs = {lake};
    // Stored as on beforehand, so the 0 found after the first frames shows that the start itself
    // turned it off.
    store().setInt("MainNotificationenable", 1);
    game.frames();
    EXPECT_EQ(store().getInt("MainNotificationenable"), 0) << "without the permission it starts off";
    EXPECT_FALSE(lakeObject.get<ui::Button>().interactable);

    devicePermission(std::nullopt);
    platform::Notifications::setAnswer(PermissionAnswer::denied);
    master.GetPermission();
    EXPECT_EQ(store().getInt("MainNotificationenable"), 0) << "a refusal asks no more";
    // A plain refusal is not final, so a second GetPermission() with another reply can still turn
    // the master on.
    platform::Notifications::setAnswer(PermissionAnswer::granted);
    master.GetPermission();
    EXPECT_EQ(store().getInt("MainNotificationenable"), 1);
    EXPECT_TRUE(lakeObject.get<ui::Button>().interactable);
    // Its key was absent, so the first press stores 1. This works only now that the master has
    // made the button interactable.
    lakeObject.get<ui::Button>().click();
    EXPECT_EQ(store().getInt("LakeMiniGameenable"), 1);
    mainObject.get<ui::Button>().click();
    EXPECT_EQ(store().getInt("MainNotificationenable"), 0);
    EXPECT_FALSE(lakeObject.get<ui::Button>().interactable);
}

} // namespace
