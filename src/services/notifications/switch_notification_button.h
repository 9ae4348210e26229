#pragma once
/// The older notification switches that go with `PushNatifications`: a master switch and one switch
/// per kind of reminder, each stored as the kind's name + "enable" (1 on, absent off). A kind's switch
/// can be pressed only while the master lets it; its marker (`point`) is pressable only while the kind
/// is on. `NotificationButtonsControl` marks the settings panel that holds them and does nothing.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/notifications/notifications.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// SwitchNotificationButton: the switch of one kind of reminder.
class SwitchNotificationButton : public engine::Component {
public:
    std::string nameNotification;
    engine::Ref<engine::ui::Button> point;
    engine::Ref<engine::ui::Label> text;

    void awake() override;

    void On();
    void Off();
    void Switch();
    void UpdatePoint();
    std::string key() const { return nameNotification + "enable"; }
};

/// SwitchNotificationMainButton: the master switch over the kinds.
class SwitchNotificationMainButton : public engine::Component {
public:
    std::string nameNotification;
    std::vector<engine::Ref<SwitchNotificationButton>> switchs;
    engine::Ref<engine::ui::Button> point;
    engine::Ref<engine::ui::Label> text;
    /// The answer handler of the last permission request it made.
    std::function<void(platform::PermissionAnswer)> callbacks;

    void start() override;

    void OnPress();
    /// The permission was granted: on, with every kind pressable.
    void Granded();
    void UpdatePoint();
    bool HasNotificationPermission() const;
    void GetPermission();
    void OpenAppSettings();
    std::string key() const { return nameNotification + "enable"; }

    /// The log line of a permission answer: the permission's name and the callback that heard it.
    static std::string permissionAnswerLine(platform::PermissionAnswer answer);

private:
    void caption(const char* key);
};

/// NotificationButtonsControl: marks the settings' panel of notification switches.
class NotificationButtonsControl : public engine::Component {};
