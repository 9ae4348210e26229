#pragma once
/// PushNatifications: the older scheduler, kept for scenes that still hold it. It schedules only when
/// a control asks (`ResumeNotifications`): 89 daily reminders at the time of day it started (ids 1001 …
/// 1089) and a mini-game reminder at the latest of the games' waits, under switches of its own
/// ("MainNotificationenable", "GameNotificationenable", both off when absent). When none of the games
/// waits more than a minute ahead it schedules nothing at all. Being enabled or started cancels and
/// takes down every reminder of the game, those of `NotificationPusher` too, which is why no scene of
/// this game carries it.
///
/// It also carries its own permission prompt and a statistic of the notification that opened the game.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/clock.h"

#include <optional>
#include <string>
#include <vector>

class SwitchNotificationMainButton;
namespace platform {
class Notifications;
}
namespace shell {
class LocalizedText;
}

class PushNatifications : public engine::Component {
public:
    inline static engine::Ref<PushNatifications> Instace; ///< sic: the last one that started

    engine::Ref<engine::Object> permissionAlert; ///< asks for the permission at first use (optional)
    engine::Ref<engine::Object> predPermision;   ///< shown before the permission is asked
    engine::Ref<SwitchNotificationMainButton> switchNotificationMainButton;
    /// The schedule it works through; the process's own unless the scene sets one.
    platform::Notifications* gameNotificationsManager = nullptr;
    /// The shared translator, taken when the component is enabled and at each scheduling command.
    shell::LocalizedText* lText = nullptr;
    bool notificationsScheduled = false;
    platform::Ticks timeToday = 0;

    void onEnable() override;
    void start() override;

    // Scheduling
    void ResumeNotifications();
    void PauseNotifications();
    /// One reminder at the local `time`; id -1 lets the schedule pick a free one.
    void CreateNotifications(const std::string& title, const std::string& body, const std::string& iconIdS,
                             const std::string& iconIdL, platform::Ticks time, int notificationId);
    /// The latest of `dates`, leaving out the "latest representable" of a wait never stored; none for
    /// an empty list or one with nothing else.
    static std::optional<platform::Ticks> GetMaxDate(const std::vector<platform::Ticks>& dates);

    // The permission prompt
    void Perm();
    void PredPermision();
    void GetPermission();
    void Grant();
    void OpenAppSettings();

    // The notification that opened the game
    void CheckIfLaunchedFromNotification();
    void SaveNotificationStats(const std::string& id, double seconds);

private:
    platform::Notifications& manager() const;
    std::string text(const std::string& key) const;
};
