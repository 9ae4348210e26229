/*
 * Replaces a notification under its id with a new one: the channel is registered, the old entry
 * cancelled, and the new one handed to the platform with its local delivery time turned into UTC.
 */
#include "services/notifications/notification_helper.h"

#include "platform/log.h"
#include "platform/notifications/notifications.h"

void NotificationHelperAndroid::ScheduleNotification(int notificationId, const std::string& title,
                                                     const std::string& text, platform::Ticks deliveryTime,
                                                     const std::string& smallIcon,
                                                     const std::string& largeIcon,
                                                     const std::string& channelId, const std::string& group,
                                                     platform::Ticks repeatInterval) {
    static const platform::Log logger("Notifications");
    auto& n = platform::notifications();
    // Registered before scheduling, because newer Android versions drop a notification whose
    // channel does not exist.
    n.registerChannel({channelId, "Default Channel", "General notifications", 3});
    // Comes before schedule, since the other way round it would remove the new entry, which has
    // the same id.
    n.cancel(notificationId);
    n.schedule({.id = notificationId,
                .channel = channelId,
                .title = title,
                .text = text,
                .smallIcon = smallIcon,
                .largeIcon = largeIcon,
                .group = group,
                .fireUtc = platform::clock().toUtc(deliveryTime),
                .repeatEvery = repeatInterval});
    logger.debug("[NotificationHelperAndroid] Scheduled: {} at {} (ID: {})", title,
                 platform::formatStamp(deliveryTime), notificationId);
}
