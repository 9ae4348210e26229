#pragma once
/// The reminders' panels: the invitation to allow notifications (shown after the calendar's first
/// gift), the settings' row with the reminders' switch, and the time-of-day panel it opens.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class NotificationPermissionManager;
class NotificationToggleButton;

namespace scenes {

/// The (hidden) invitation under `canvas`; its allow button asks through `manager` and hides it.
engine::Object& buildNotificationRequest(engine::Object& canvas,
                                         engine::Ref<NotificationPermissionManager> manager);

struct ReminderControls {
    engine::Ref<NotificationToggleButton> toggle; ///< the game's switch
    engine::Ref<engine::Object> timePanel;        ///< the time-of-day panel, hidden
};

/// The switch and the time button in `row` (of `width`, right-aligned), and the time panel over
/// `overlay`.
ReminderControls buildReminderControls(engine::Object& row, float width, engine::Object& overlay);

} // namespace scenes
