#pragma once
/// NotificationPusher: the reminders Tavi leaves while the game is away. Going to the background (or
/// quitting) schedules eight daily reminders, at the player's chosen time of day or else at the time
/// the game was started, and one for when the mini-games can be played again; coming back cancels
/// them all. Other parts ask for their own (the calendar's reminder of the next day's gift, id 31).
///
/// Each notification's due time is also written under "LastNotificationTime_<id>", so that a return
/// within five minutes after one counts as opened from a notification.
///
/// Ids: 11 … 18 the daily reminders for one to eight days ahead, 20 the mini-games, 30 and up special
/// ones, sent only while "SpecialEnabled" is not 0. A scheduling pass clears 0 … 29 only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/clock.h"
#include "platform/notifications/notifications.h"

#include <string>

class NotificationPusher : public engine::Component {
public:
    inline static engine::Ref<NotificationPusher> Instance;

    /// Every reminder is posted on the game's own channel.
    static constexpr const char* channelId = platform::Notifications::gameChannelId;
    static constexpr const char* group = "main_group";
    static constexpr int rewardReminderId = 31;

    /// The schedule the reminders go to; the process's own unless the scene sets one.
    platform::Notifications* gameNotificationsManager = nullptr;
    bool initialized = false;            ///< the channels are set up
    bool notificationsScheduled = false; ///< a pass ran since the game last came back
    platform::Ticks timeToday = 0;       ///< the local time of day the game started at

    void start() override;
    void update() override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;
    void onQuit() override;

    // Asked for by other parts
    /// Schedules one notification (`title` and `body` already translated) at the local `deliveryTime`,
    /// in place of any with the same id; special ids (30 and up) only while "SpecialEnabled" allows.
    void CreateNotification(const std::string& title, const std::string& body, platform::Ticks deliveryTime,
                            int notificationId, const std::string& icon_small, const std::string& icon_large);
    void PermanentlyCancelNotification(int id);
    /// Cancels the scheduled special ones, 30 … 39.
    void CancelAllSpecialNotificationsTemporarily();
    /// True when the game came back within five minutes after some notification's due time.
    bool WasLaunchedByNotification() const;

    // The lifecycle
    /// The scheduling pass: clears 0 … 29 and the shown ones, then the daily and mini-game reminders.
    void PlayNotifications();
    /// The pass, once per stay in the background.
    void ResumeNotifications();
    /// Cancels everything scheduled.
    void PauseNotifications();

    // The due times, all local
    /// Day `day` (1 … 8) after the date of `nowLocal`, at `hour`:`minute` when both are chosen
    /// (neither -1), else at `timeOfDay`.
    static platform::Ticks dailyReminderTime(int day, platform::Ticks nowLocal, platform::Ticks timeOfDay,
                                             int hour, int minute);
    /// The latest of the mini-games' waits, or two hours from now when none ends more than a minute
    /// from now.
    static platform::Ticks miniGameReminderTime(platform::Ticks nowLocal);
    /// The long text is shown whole from 9:00 to 21:59, on one line otherwise.
    static bool bigTextAt(platform::Ticks deliveryTime);

private:
    platform::Notifications& manager() const {
        return gameNotificationsManager ? *gameNotificationsManager : platform::notifications();
    }
    void Initialize();
    void dailyReminders();
    void miniGameReminder();
};
