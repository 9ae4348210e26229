/*
 * Schedules the older set of reminders, runs the permission prompt and records which notification
 * opened the game. ResumeNotifications makes one pass until PauseNotifications clears the flag;
 * the pass goes on only when a mini-game wait ends more than a minute ahead, and hands each
 * reminder to CreateNotifications. The stored switches it reads are turned on by GetPermission and
 * Grant. Cancelling here empties the whole schedule, which is the process's own unless a manager
 * is set, so reminders from other classes on it go too.
 */
#include "services/notifications/push_natifications.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/cooldown.h"
#include "platform/log.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"
#include "services/notifications/notification_pusher.h"
#include "services/notifications/switch_notification_button.h"
#include "shell/pool_object.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

const platform::Log logger("Notifications");
using platform::Ticks;
namespace ticks = platform::ticks;

platform::Store& store() { return engine::host().store(); }

/// Ids the schedule picks for reminders asked for without one.
constexpr int firstPickedId = 100000;

} // namespace

platform::Notifications& PushNatifications::manager() const {
    return gameNotificationsManager ? *gameNotificationsManager : platform::notifications();
}

std::string PushNatifications::text(const std::string& key) const {
    // `lText` is null until onEnable or ResumeNotifications sets it; the shared table stands in
    // until then.
    return (lText ? *lText : PoolObject::localizedText).Text(key);
}

void PushNatifications::onEnable() {
    lText = &PoolObject::localizedText;
    auto& n = manager();
    n.cancelAll();
    n.dismissShown();
}

void PushNatifications::start() {
    timeToday = platform::clock().nowLocal() % ticks::perDay;
    Instace = this;
    PauseNotifications();
    manager().dismissShown();
}

// ---- scheduling -------------------------------------------------------------------------------------

std::optional<Ticks> PushNatifications::GetMaxDate(const std::vector<Ticks>& dates) {
    // The value `ticks::max` marks a game without a wait and is skipped, since it would otherwise
    // win every comparison: max, 10:00 and 12:00 give 12:00. An empty list, or one of nothing but
    // marks, gives no value.
    std::optional<Ticks> latest;
    for (Ticks d : dates)
        if (d != ticks::max && (!latest || d > *latest)) latest = d;
    return latest;
}

void PushNatifications::ResumeNotifications() {
    lText = &PoolObject::localizedText;
    if (notificationsScheduled) return;
    notificationsScheduled = true;
    auto& n = manager();
    n.cancelAll();
    n.dismissShown();
    // A wait never stored, or one that cannot be read, is no wait.
    std::vector<Ticks> waits;
    for (const char* key : {"LakeMiniGame", "CofeMashineGame", "YogurtGame", "GorshockGame"})
        waits.push_back(minigames::storedMoment(key).value_or(ticks::max));
    Ticks now = platform::clock().nowLocal();
    auto latest = GetMaxDate(waits);
    // At 14:00, a wait ending at 14:01 is too near, and one ending at 14:02 is far enough.
    if (!latest || *latest <= now + ticks::perMinute) {
        logger.debug(
            "Нет подходящих мини-игр для уведомлений — latestDate слишком близко к текущему времени.");
        return;
    }
    logger.debug("Самая поздняя дата: {}", platform::formatStamp(*latest));
    try {
        // An absent switch counts as off here, and the -1 leaves the choice of id to
        // CreateNotifications.
        if (store().getInt("GameNotificationenable", 0) == 1)
            CreateNotifications(text("MiniGamesNotyficationHead"), text("MiniGamesNotyfication"),
                                "icon_gardens", "icon_gardenl", *latest, -1);
        if (store().getInt("MainNotificationenable", 0) != 1) return;
        // Ids 1001 to 1089, one for each day from tomorrow on, at the time of day taken in
        // `start`.
        for (int d = 1; d <= 89; ++d) {
            n.cancel(1000 + d);
            int k = engine::random().range(0, 3);
            CreateNotifications(text("RegularNotyficationHead"),
                                text("RegularNotyfication" + std::to_string(k)), "defoults", "defoultl",
                                platform::startOfDay(now) + d * ticks::perDay + timeToday, 1000 + d);
        }
    } catch (const std::exception& e) {
        logger.warn("the older reminders were scheduled only in part: {}", e.what());
    }
}

void PushNatifications::PauseNotifications() {
    manager().cancelAll();
    notificationsScheduled = false;
}

void PushNatifications::CreateNotifications(const std::string& title, const std::string& body,
                                            const std::string& iconIdS, const std::string& iconIdL,
                                            Ticks time, int notificationId) {
    auto& n = manager();
    int id = notificationId;
    // A given id replaces its earlier reminder; -1 takes the first free one, so with 100000 and
    // 100001 scheduled the new reminder gets 100002.
    if (id != -1) {
        n.cancel(id);
    } else {
        for (id = firstPickedId; n.isScheduled(id); ++id) {
        }
    }
    // NotificationPusher posts on this same channel, so it is created here only if it does not
    // exist yet.
    if (!n.channel(NotificationPusher::channelId)) n.CreateChannel("Notification");
    n.schedule({.id = id,
                .channel = NotificationPusher::channelId,
                .title = title,
                .text = body,
                .smallIcon = iconIdS,
                .largeIcon = iconIdL,
                .fireUtc = platform::clock().toUtc(time)});
}

// ---- the permission prompt --------------------------------------------------------------------------

void PushNatifications::Perm() {
    // GetPermission sets this key, so the alert is not offered again once the player has been
    // asked, whatever the answer was.
    if (store().getInt("PermissionRequested", 0) == 0 && !manager().permissionGranted())
        if (auto* a = permissionAlert.tryGet()) a->setActive(true);
}

void PushNatifications::PredPermision() {
    if (auto* p = predPermision.tryGet()) p->setActive(true);
}

void PushNatifications::GetPermission() {
    // Written before the device answers, so these keys stay set after a refusal too.
    for (const char* key : {"PermissionRequested", "MainNotificationenable", "GameNotificationenable"})
        store().setInt(key, 1);
    auto& n = manager();
    if (n.permissionGranted()) return;
    // The callback uses this component, which must therefore still exist when the answer arrives.
    n.requestPermission([this](platform::PermissionAnswer a) {
        switch (a) {
        case platform::PermissionAnswer::granted:
            Grant();
            break;
        case platform::PermissionAnswer::denied:
            break;
        case platform::PermissionAnswer::deniedForGood:
            // The device will not ask again after this answer, so its settings are the way left to
            // allow notifications.
            OpenAppSettings();
            break;
        }
        logger.debug("{}", SwitchNotificationMainButton::permissionAnswerLine(a));
    });
}

void PushNatifications::Grant() {
    for (const char* key : {"MainNotificationenable", "LakeMiniGameenable", "CofeMashineGameenable",
                            "YogurtGameenable", "GorshockGameenable", "RegularNotyficationenable"})
        store().setInt(key, 1);
    if (auto* p = predPermision.tryGet()) p->setActive(false);
    if (auto* a = permissionAlert.tryGet()) a->setActive(false);
    if (auto* s = switchNotificationMainButton.tryGet()) s->Granded();
}

void PushNatifications::OpenAppSettings() {
    try {
        // A failure to open the settings is only logged, so it does not leave through the
        // permission callback.
        manager().openSettings();
    } catch (const std::exception& e) {
        logger.error("Ошибка при открытии настроек: {}", e.what());
    }
}

// ---- the notification that opened the game ----------------------------------------------------------

void PushNatifications::CheckIfLaunchedFromNotification() {
    const auto& launched = manager().launchedBy();
    if (!launched) return;
    logger.debug("Игрок открыл уведомление: {}", launched->title);
    const std::string& data = launched->data;
    if (data.empty()) return;
    auto bar = data.find('|');
    // Exactly one bar is accepted, as in "1003|500": the id, then the sending time in ticks. Both
    // "1003" and "1|2|3" are ignored.
    if (bar == std::string::npos || data.find('|', bar + 1) != std::string::npos) return;
    std::string id = data.substr(0, bar);
    Ticks sent = 0;
    const char* from = data.data() + bar + 1;
    const char* end = data.data() + data.size();
    auto [p, ec] = std::from_chars(from, end, sent);
    // The number must fill the rest of the text: "1003|500x" stops early and "1003|" has no
    // digits, so both are dropped.
    if (ec != std::errc() || p != end) return;
    double seconds = static_cast<double>(platform::clock().nowUtc() - sent) / ticks::perSecond;
    logger.debug("Игрок открыл игру из уведомления (Android): {}", launched->title);
    logger.debug("ID: {}, Время с момента отправки: {} секунд", id, seconds);
    SaveNotificationStats(id, seconds);
}

void PushNatifications::SaveNotificationStats(const std::string& id, double seconds) {
    // Each call overwrites the values of the one before, so the store describes only the latest
    // opening.
    store().setString("LastNotificationID", id);
    store().setDouble("LastNotificationDelay", seconds);
    store().flush();
    logger.debug("Сохранены данные уведомления: {}, задержка {} сек.", id, seconds);
}
