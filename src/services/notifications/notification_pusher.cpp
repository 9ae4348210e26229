/*
 * Keeps the reminder schedule in step with whether the game is in front. Pausing or quitting runs
 * one scheduling pass, guarded by `notificationsScheduled`; returning empties the schedule and
 * clears the flag, so the next pause can run a pass again. The static functions work out due times
 * in local ticks, and CreateNotification, which the pass and outside callers share, converts them
 * to UTC and also writes them to the store. The focus handler reads those stored times to judge
 * whether a notification brought the player back.
 */
#include "services/notifications/notification_pusher.h"

#include "account/analytics_helper.h"
#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "minigames/cooldown.h"
#include "platform/log.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"
#include "shell/pool_object.h"

#include <array>

namespace {

const platform::Log logger("Notifications");
using platform::Ticks;
namespace ticks = platform::ticks;

platform::Store& store() { return engine::host().store(); }

// A missing translation leaves here as an exception, which Initialize and PlayNotifications catch.
std::string text(const std::string& key) { return PoolObject::localizedText.Text(key); }

/// The mini-games whose waits the reminder follows, in the order they are compared.
constexpr std::array<const char*, 4> miniGames{"LakeMiniGame", "CofeMashineGame", "YogurtGame",
                                               "GorshockGame"};

} // namespace

// ---- due times ----------------------------------------------------------------------------------------

Ticks NotificationPusher::dailyReminderTime(int day, Ticks nowLocal, Ticks timeOfDay, int hour, int minute) {
    // Counting from midnight makes the current hour irrelevant: on 15 May at 20:00, day 1 with
    // 7:30 chosen gives 16 May 7:30. From day 1 on, the result is never already past.
    Ticks date = platform::startOfDay(nowLocal) + day * ticks::perDay;
    // Half a choice counts as none: hour 9 with minute -1 falls through to `timeOfDay`.
    if (hour != -1 && minute != -1) return date + hour * ticks::perHour + minute * ticks::perMinute;
    return date + timeOfDay;
}

Ticks NotificationPusher::miniGameReminderTime(Ticks nowLocal) {
    // The lowest value stands for no wait found, so it ends in the two-hour default below. At
    // 14:00, a latest wait of 14:01 gives 16:00, while 14:02 is kept.
    Ticks latest = ticks::min;
    // A wait that cannot be read counts as no wait.
    for (const char* key : miniGames)
        if (auto t = minigames::storedMoment(key); t && *t > latest) latest = *t;
    if (latest <= nowLocal + ticks::perMinute) return nowLocal + 2 * ticks::perHour;
    return latest;
}

bool NotificationPusher::bigTextAt(Ticks deliveryTime) {
    int hour = platform::toCivil(deliveryTime).hour;
    return hour >= 9 && hour <= 21;
}

// ---- the lifecycle ------------------------------------------------------------------------------------

void NotificationPusher::start() {
    Instance = this;
    // The remainder of a whole day is the time since local midnight; it is taken here and kept
    // however long the game runs.
    timeToday = platform::clock().nowLocal() % ticks::perDay;
    Initialize();
}

void NotificationPusher::update() {
    // Minimised, the game is only paused: what falls due meanwhile is shown all the same.
    manager().deliverDue(platform::clock().nowUtc());
}

void NotificationPusher::onPause(bool paused) {
    if (paused) {
        ResumeNotifications();
        return;
    }
    // Back in front: nothing waits any more, the calendar's reminder included.
    PauseNotifications();
}

void NotificationPusher::onFocus(bool focused) {
    if (!focused) {
        AnalyticsHelper::TrackGameEnd();
        return;
    }
    manager().dismissShown();
    if (WasLaunchedByNotification()) {
        logger.debug("[Analytics] Игрок открыл игру из уведомления.");
        LoginTimeTracker::TrackNotificationIn("notification");
    }
    AnalyticsHelper::TrackGameStart();
}

// If a pause came first, the flag is already set and quitting does not schedule a second time.
void NotificationPusher::onQuit() { ResumeNotifications(); }

void NotificationPusher::Initialize() {
    if (initialized) return;
    auto& n = manager();
    n.registerChannel({"Fernwick Tavi", "-", "all"});
    std::string name = "Notification";
    try {
        // Only the name depends on the translations, so a failure here must not keep the channel
        // from being created.
        name = text("Notification");
    } catch (const std::exception& e) {
        logger.debug("the channel keeps its English name: {}", e.what());
    }
    logger.debug("CreateNotificationChannelWithSound");
    n.CreateChannel(name);
    // Set last, so an exception above leaves the setup to be tried again.
    initialized = true;
}

void NotificationPusher::PlayNotifications() {
    Initialize();
    auto& n = manager();
    // Ids from 30 up are left alone, so a reminder such as 31, asked for while the game was in
    // front, survives into the background.
    for (int id = 0; id < 30; ++id) n.cancel(id);
    n.dismissShown();
    // A text missing from the translations ends the pass at that reminder.
    try {
        dailyReminders();
        miniGameReminder();
    } catch (const std::exception& e) {
        logger.warn("the reminders were scheduled only in part: {}", e.what());
    }
}

void NotificationPusher::ResumeNotifications() {
    Initialize();
    if (notificationsScheduled) return;
    notificationsScheduled = true;
    PlayNotifications();
}

void NotificationPusher::PauseNotifications() {
    Initialize();
    manager().cancelAll();
    notificationsScheduled = false;
}

void NotificationPusher::dailyReminders() {
    // An absent key counts as on; only a stored 0 stops the daily reminders.
    if (store().getInt("NotificationsEnabled", 1) == 0) return;
    int hour = static_cast<int>(store().getInt("NotificationTimerHour", -1));
    int minute = static_cast<int>(store().getInt("NotificationTimerMinutes", -1));
    Ticks now = platform::clock().nowLocal();
    for (int d = 1; d <= 8; ++d) {
        Ticks due = dailyReminderTime(d, now, timeToday, hour, minute);
        int id = 10 + d;
        manager().cancel(id);
        int k = engine::random().range(0, 3);
        CreateNotification(text("RegularNotyficationHead"), text("RegularNotyfication" + std::to_string(k)),
                           due, id, "notificationss", "notificationsl");
        logger.debug("[MainNotification] {}", platform::formatStamp(due));
    }
}

void NotificationPusher::miniGameReminder() {
    if (store().getInt("MiniGamesEnabled", 1) == 0) return;
    Ticks due = miniGameReminderTime(platform::clock().nowLocal());
    CreateNotification(text("MiniGamesNotyficationHead"), text("MiniGamesNotyfication"), due, 20,
                       "notificationss", "minigamesl");
    logger.debug("[MiniGames] {}", platform::formatStamp(due));
}

// ---- asked for by other parts -------------------------------------------------------------------------

void NotificationPusher::CreateNotification(const std::string& title, const std::string& body,
                                            Ticks deliveryTime, int notificationId,
                                            const std::string& icon_small, const std::string& icon_large) {
    // Needs the local time, before the conversion to UTC below, since the rule is about the
    // player's own hour.
    bool bigText = bigTextAt(deliveryTime);
    if (notificationId >= 30 && store().getInt("SpecialEnabled", 1) == 0) return;
    Initialize();
    auto& n = manager();
    n.cancel(notificationId);
    Ticks utc = platform::clock().toUtc(deliveryTime);
    n.schedule({.id = notificationId,
                .channel = channelId,
                .title = title,
                .text = body,
                .smallIcon = icon_small,
                .largeIcon = icon_large,
                .group = group,
                .bigText = bigText,
                .fireUtc = utc});
    // The planned time, written now rather than on delivery; WasLaunchedByNotification reads it
    // back by id.
    store().setString("LastNotificationTime_" + std::to_string(notificationId),
                      platform::formatRoundTrip(utc));
}

void NotificationPusher::PermanentlyCancelNotification(int id) { manager().cancel(id); }

void NotificationPusher::CancelAllSpecialNotificationsTemporarily() {
    auto& n = manager();
    for (int id = 30; id <= 39; ++id)
        if (n.isScheduled(id)) n.cancel(id);
}

bool NotificationPusher::WasLaunchedByNotification() const {
    Ticks now = platform::clock().nowUtc();
    for (int id = 1; id <= 5000; ++id) {
        std::string key = "LastNotificationTime_" + std::to_string(id);
        if (!store().has(key)) continue;
        auto due = platform::parseRoundTrip(store().getString(key));
        if (!due) continue;
        // Both times are UTC and the division is done in doubles. Due at 10:00 and back at
        // 10:03:30 gives 3.5 and matches; 5.9 does not, though whole-number division would cut it
        // to 5. A negative value is a reminder still to come.
        double minutes = static_cast<double>(now - *due) / static_cast<double>(ticks::perMinute);
        if (minutes >= 0 && minutes <= 5) {
            logger.debug("[WasLaunchedByNotification] Matched for ID {}, difference {} minutes.", id,
                         minutes);
            return true;
        }
    }
    return false;
}
