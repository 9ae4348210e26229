#pragma once
/// The permission to post notifications, and the game's switch for its reminders in the settings.
///
/// `NotificationPermissionManager` lives from the first scene on and knows whether the device allows
/// the game's notifications and whether it was refused for good; it asks, and it shows the panel that
/// invites the player to allow them (`panelRequest`). `NotificationPermissionWatcher` pulls
/// "NotificationsEnabled" along when the permission comes or goes. `NotificationToggleButton` is the
/// settings' switch: it shows on only while both the permission and its own key agree, and a press
/// flips the key, asks for the permission, or (refused for good) opens the device's settings.
/// `ToggleButton` is the sliding switch it drives: a knob that stretches as it slides across.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Scrollbar;
} // namespace engine::ui

class NotificationPermissionManager : public engine::Component {
public:
    inline static engine::Ref<NotificationPermissionManager> Instance;
    /// Not granted, and the device will not ask again.
    inline static bool WasDeniedPermanently = false;

    bool HasSystemPermission = false;         ///< as the device said at the last status update
    engine::Ref<engine::Object> panelRequest; ///< invites the player to allow notifications

    void awake() override;
    void start() override;
    void onFocus(bool focused) override;

    /// Reads both flags from the device again.
    void UpdatePermissionStatus();
    /// Asks the device; `answered` hears whether it was granted. The flags stay as they were.
    void RequestPermission(const std::function<void(bool)>& answered);
    /// The request panel's button: asks, shows the panel again when refused for good, then updates.
    void RequestPermissionFromUIButton();
    /// Shows the request panel, unless the permission is granted.
    void ShowPanelRequest();
    bool IsPermissionPermanentlyDenied() const { return WasDeniedPermanently; }
    /// Whether the device would still explain and ask; false when the question fails.
    bool ShouldShowAndroidPermissionRationale(const std::string& permission) const;

    static constexpr const char* permissionName = "POST_NOTIFICATIONS";
};

class ToggleButton;

/// NotificationToggleButton: the game's switch for its notifications.
class NotificationToggleButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> toggleButton; ///< unset: the button on this object
    engine::Ref<ToggleButton> toggle;
    std::string NOTIFICATIONS_ENABLED_KEY = "NotificationsEnabled";
    static constexpr const char* PERMISSION_DENIED_PERMANENTLY_KEY = "NotificationsPermanentlyDenied";
    bool ch = false; ///< presses are ignored while set: 0.2 s after each accepted one

    void start() override;
    void onEnable() override;

    void OnToggleButtonClicked();
    void EnableNotifications();
    void DisableNotifications();
    bool AreNotificationsEnabled() const;
    void UpdateButtonVisual();
    void OpenSystemSettings();

private:
    void release() { ch = false; }
    bool listening_ = false;
};

/// ToggleButton: the sliding on/off control. The scroll bar's value is where the knob stands (0 off,
/// 1 on), its handle size how far the knob is stretched while it moves.
class ToggleButton : public engine::Component {
public:
    float value = 0;
    engine::Ref<engine::ui::Scrollbar> scrollBar;
    engine::Ref<engine::ui::Button> button; ///< not pressable while the knob moves
    float target = 0;
    std::string NOTIFICATIONS_ENABLED_KEY = "NotificationsEnabled";
    engine::Ref<engine::ui::Image> single; ///< opaque exactly while it stands on
    engine::Ref<engine::ui::Image> multi;  ///< opaque exactly while it does not

    void onEnable() override;
    void update() override;

    /// Slides to the other side.
    void Sw();
    /// Stands on or off at once.
    void SetState(bool on);
    /// Slides to `to` at `speed` (5: about 0.3 s).
    engine::Routine Switch(float to, float speed);

private:
    void show(bool on);
    engine::RoutineId moving_{};
    bool hasMove_ = false;
};

/// NotificationPermissionWatcher: while enabled, follows the device's permission every 0.1 s and
/// turns "NotificationsEnabled" off when it is lost and on again when it comes back.
class NotificationPermissionWatcher : public engine::Component {
public:
    bool lastSystemPermission = false;
    std::vector<engine::Ref<NotificationToggleButton>> panel; ///< refreshed after every change

    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }

private:
    engine::Routine watch();
    void synchronise(bool permission);
};
