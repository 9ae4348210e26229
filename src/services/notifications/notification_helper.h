#pragma once
/// NotificationHelperAndroid: schedules one notification on a channel of the caller's choosing, for
/// tools and scene controls that need no scheduler of their own. The channel is registered as
/// "Default Channel" ("General notifications") when it is used.

#include "platform/clock.h"

#include <string>

class NotificationHelperAndroid {
public:
    NotificationHelperAndroid() = delete;

    /// Schedules `title` and `text` at the local `deliveryTime` under `notificationId`, in place of any
    /// with that id; `repeatInterval` above 0 repeats it at that interval.
    static void ScheduleNotification(int notificationId, const std::string& title, const std::string& text,
                                     platform::Ticks deliveryTime, const std::string& smallIcon,
                                     const std::string& largeIcon, const std::string& channelId,
                                     const std::string& group, platform::Ticks repeatInterval = 0);
};
