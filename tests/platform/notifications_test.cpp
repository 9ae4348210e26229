// The reminders' schedule: kept in its file across runs, one reminder to an id, shown when due (a
// repeating one moves on), and the permission with each answer a device can give.
#include "platform/files.h"
#include "platform/log.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using platform::Notification;
using platform::Notifications;
using platform::PermissionAnswer;
using platform::Ticks;
using platform::ticks::perHour;

// The result of `fromCivil` is dereferenced unchecked, so `d` and `h` must make a real hour of
// March 2026: `at(4, 9)` is 09:00 on the 4th.
Ticks at(int d, int h) { return *platform::fromCivil(2026, 3, d, h); }

// Each reminder goes to the channel "main", so a test must register that channel before `schedule`
// takes it. With `repeat` left at 0 the reminder is shown once and is then gone.
Notification reminder(int id, Ticks fire, Ticks repeat = 0) {
    return {.id = id,
            .channel = "main",
            .title = "t" + std::to_string(id),
            .fireUtc = fire,
            .repeatEvery = repeat};
}

// Keeps the list's order, so comparing the result checks the order as well as the members.
std::vector<int> ids(const std::vector<Notification>& list) {
    std::vector<int> out;
    for (const auto& n : list) out.push_back(n.id);
    return out;
}

struct Schedule : ::testing::Test {
    TempFolder folder;
    // Initialised through `fresh()`, which reads `folder.path`; `folder` must stay declared above
    // it.
    std::unique_ptr<Notifications> n = fresh();
    // The answer is static and outlives each schedule, so it is cleared here or the next test
    // would start with it.
    void TearDown() override { Notifications::setAnswer(std::nullopt); }

    /// The schedule as the next run of the game finds it.
    std::unique_ptr<Notifications> fresh(const platform::Store* save = nullptr) {
        // Shares nothing in memory with `n`: whatever it knows came from the file in `folder` or
        // from `save`.
        auto s = std::make_unique<Notifications>();
        s->attach(folder.path, save, false);
        return s;
    }
};

TEST_F(Schedule, KeepsOneReminderToAnIdAcrossRunsOnRegisteredChannelsOnly) {
    EXPECT_FALSE(n->schedule(reminder(1, at(4, 9)))) << "no channel yet";
    n->registerChannel({"main", "Reminders", "", 3});
    EXPECT_TRUE(n->schedule(reminder(1, at(4, 9))));
    EXPECT_TRUE(n->schedule(reminder(2, at(5, 9))));
    // Same id, later time: reminder 1 moves from the 4th to noon on the 6th, behind reminder 2 on
    // the 5th. That is why the ids come back as 2, 1.
    auto replaced = reminder(1, at(6, 12));
    replaced.title = "later";
    n->schedule(replaced);

    auto next = fresh();
    EXPECT_EQ(ids(next->scheduled()), (std::vector<int>{2, 1}));
    ASSERT_TRUE(next->scheduled(1));
    EXPECT_EQ(next->scheduled(1)->fireUtc, at(6, 12));
    EXPECT_EQ(next->scheduled(1)->title, "later");
    ASSERT_TRUE(next->channel("main"));
    EXPECT_EQ(next->channel("main")->name, "Reminders");
    // A temporary file left behind by the write would show up as a second name.
    EXPECT_EQ(platform::Files::list(folder.path), std::vector<std::string>{"notifications.json"})
        << "written whole under its own name";

    // Nothing is saved explicitly after a cancel; the fresh schedule sees it because the cancel
    // itself wrote the file.
    next->cancel(2);
    EXPECT_FALSE(fresh()->isScheduled(2));
    next->cancelAll();
    EXPECT_TRUE(fresh()->scheduled().empty());

    platform::Files::writeAtomic(folder.path / "notifications.json", "{ not json");
    auto damaged = fresh();
    EXPECT_TRUE(damaged->scheduled().empty()) << "a damaged file is an empty schedule";
    // The channels are kept in the same file as the reminders, so the damage lost them too and
    // "main" has to be registered again.
    damaged->registerChannel({"main", "Reminders", "", 3});
    EXPECT_TRUE(damaged->schedule(reminder(3, at(4, 9))));
    EXPECT_TRUE(fresh()->isScheduled(3));
}

TEST_F(Schedule, ShowsWhatFallsDueInOrderAndMovesARepeatingOneOn) {
    n->registerChannel({"main", "Reminders", "", 3});
    // No answer is set, so the request is granted; without it the reminders would fall due and not
    // be shown.
    n->requestPermission({});
    n->schedule(reminder(1, at(4, 12)));
    n->schedule(reminder(2, at(4, 9)));
    n->schedule(reminder(3, at(5, 9)));
    n->schedule(reminder(4, at(3, 9), 24 * perHour));

    // Reminder 4 was due on the 3rd at 09:00 and is 23 hours late. One step of 24 hours takes it
    // to the 4th at 09:00, still ahead of this call.
    n->deliverDue(at(4, 8));
    EXPECT_EQ(ids(n->shown()), (std::vector<int>{4})) << "the repeating one, once";
    ASSERT_TRUE(n->scheduled(4));
    EXPECT_EQ(n->scheduled(4)->fireUtc, at(4, 9));
    // By 13:00 reminders 2 and 4 (both 09:00) and 1 (12:00) are due. `shown` adds to what is there
    // already, so the leading 4 is from the call before.
    n->deliverDue(at(4, 13));
    EXPECT_EQ(ids(n->shown()), (std::vector<int>{4, 2, 4, 1}));
    // Reminder 4 has moved on once more, to the 5th at 09:00, the same hour as reminder 3.
    EXPECT_EQ(ids(fresh()->scheduled()), (std::vector<int>{3, 4})) << "the shown ones are gone from the file";
    n->dismissShown();
    EXPECT_TRUE(n->shown().empty());
}

TEST_F(Schedule, WithoutADesktopServiceItSaysSoOnceAndKeepsTheScheduleGoing) {
    // No message bus to reach: the desktop's service cannot answer.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because the text `getenv` points to may change once the variable is set below.
    std::string kept = bus ? bus : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    // Counts the lines about the service over both deliveries, so a line for each failed reminder
    // would make it 2.
    int said = 0;
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view line) {
        if (line.find("notification service") != std::string_view::npos) ++said;
    });
    Notifications desktop;
    // The last argument is true here, unlike in `fresh`, so that delivery turns to the desktop's
    // service.
    desktop.attach(folder.path, nullptr, true);
    desktop.registerChannel({"main", "Reminders", "", 3});
    desktop.requestPermission({});
    desktop.schedule(reminder(1, at(4, 9)));
    desktop.schedule(reminder(2, at(4, 10)));
    desktop.schedule(reminder(3, at(5, 9)));
    // Reminder 1 falls due in this call and reminder 2 in the next, which gives the service two
    // separate chances to fail.
    desktop.deliverDue(at(4, 9));
    desktop.deliverDue(at(4, 11));
    EXPECT_EQ(said, 1);
    // A reminder the service could not take still counts as shown and still leaves the schedule.
    EXPECT_EQ(ids(desktop.shown()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(desktop.scheduled()), (std::vector<int>{3}));
    // A variable that was not set is removed again, since an empty one is not the same as none.
    if (bus) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

TEST_F(Schedule, WhatFallsDueIsShownOnlyWithThePermission) {
    struct Case {
        const char* name;
        std::optional<PermissionAnswer> answer; ///< nullopt: never asked
        bool shown;
    } cases[] = {{"never asked", std::nullopt, false},
                 {"denied", PermissionAnswer::denied, false},
                 {"denied for good", PermissionAnswer::deniedForGood, false},
                 {"granted", PermissionAnswer::granted, true}};
    for (const auto& c : cases) {
        // The permission is kept in this file too. Left in place, the third case's refusal for
        // good would still hold in the fourth, which expects a grant.
        std::filesystem::remove(folder.path / "notifications.json");
        auto s = fresh();
        // The "never asked" case makes no request at all, so it tests the state of a new schedule.
        if (c.answer) {
            Notifications::setAnswer(c.answer);
            s->requestPermission({});
        }
        s->registerChannel({"main", "Reminders", "", 3});
        s->schedule(reminder(1, at(4, 9)));
        s->deliverDue(at(4, 10));
        EXPECT_EQ(s->shown().size(), c.shown ? 1U : 0U) << c.name;
        EXPECT_TRUE(s->scheduled().empty()) << c.name << ": due, it leaves the schedule either way";
    }
}

TEST_F(Schedule, ThePermissionTakesEachAnswerAndARefusalForGoodStays) {
    EXPECT_FALSE(n->permissionGranted());
    EXPECT_TRUE(n->shouldShowRationale()) << "never asked: the game may explain and ask";

    TempFolder saveFolder;
    platform::Store save(saveFolder.path);
    // The rows run in order on one schedule. The fifth shows that an answer set by the test wins
    // over the save's text; the last two belong together, as a grant that comes after a refusal
    // for good changes nothing.
    struct Case {
        std::optional<PermissionAnswer> set; ///< by the test seam
        const char* key;                     ///< the save's text, or nullptr
        PermissionAnswer answer;
        bool granted, rationale;
    } cases[] = {
        {std::nullopt, nullptr, PermissionAnswer::granted, true, true}, // the desktop grants
        {PermissionAnswer::denied, nullptr, PermissionAnswer::denied, false, true},
        {std::nullopt, "denied", PermissionAnswer::denied, false, true},
        {std::nullopt, "granted", PermissionAnswer::granted, true, true},
        {PermissionAnswer::granted, "denied", PermissionAnswer::granted, true, true},
        {std::nullopt, "denied_for_good", PermissionAnswer::deniedForGood, false, false},
        {PermissionAnswer::granted, nullptr, PermissionAnswer::deniedForGood, false,
         false}, // not asked again
    };
    // Only this schedule is given the save, where the request looks for the text under
    // `answerKey`.
    auto s = fresh(&save);
    for (const auto& c : cases) {
        Notifications::setAnswer(c.set);
        if (c.key) {
            save.setString(Notifications::answerKey, c.key);
        } else {
            // Without this the text of an earlier row would answer the next one.
            save.remove(Notifications::answerKey);
        }
        // Compared right after the request, so the callback has to run before `requestPermission`
        // returns; an answer not given leaves it empty and fails the row.
        std::optional<PermissionAnswer> heard;
        s->requestPermission([&](PermissionAnswer a) { heard = a; });
        EXPECT_EQ(heard, c.answer) << (c.key ? c.key : "-");
        EXPECT_EQ(s->permissionGranted(), c.granted) << (c.key ? c.key : "-");
        EXPECT_EQ(s->shouldShowRationale(), c.rationale) << (c.key ? c.key : "-");
        // This fresh schedule has no save attached, so the permission can only have come from the
        // schedule's own file.
        EXPECT_EQ(fresh()->permissionGranted(), c.granted) << "kept with the schedule";
    }
    s->openSettings();
    EXPECT_EQ(s->settingsOpened(), 1);
}

} // namespace
