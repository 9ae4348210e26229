/*
 * Keeps the on/off state of the notification switches in the store and shows it on their buttons,
 * markers and captions. The master passes its state down by calling On or Off on the switches in
 * `switchs`, which sets whether a kind's button can be pressed. UpdatePoint reads the store, so a
 * changed value has to be stored before it is called. A granted permission request turns the
 * master on through Granded.
 */
#include "services/notifications/switch_notification_button.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"
#include "shell/pool_object.h"

namespace {

const platform::Log logger("Notifications");

platform::Store& store() { return engine::host().store(); }

std::string translated(const std::string& key, engine::ui::Label& label) {
    try {
        return PoolObject::localizedText.Text(key, label);
    } catch (const std::exception& e) {
        // A failed lookup does not reach the caller: the key itself becomes the caption.
        logger.debug("{}", e.what());
        return key;
    }
}

} // namespace

// ---- one kind -----------------------------------------------------------------------------------------

void SwitchNotificationButton::awake() {
    if (auto* b = object().find<engine::ui::Button>()) b->onClick.add(*this, [this] { Switch(); });
    UpdatePoint();
}

void SwitchNotificationButton::UpdatePoint() {
    if (auto* l = text.tryGet()) l->text = translated("Notification" + nameNotification, *l);
    if (auto* p = point.tryGet()) p->interactable = store().getInt(key(), 0) != 0;
}

void SwitchNotificationButton::Switch() {
    // An absent value counts as 0, so the first press stores 1; a stored value other than 0 goes
    // back to 0.
    store().setInt(key(), store().getInt(key(), 0) == 0 ? 1 : 0);
    UpdatePoint();
}

void SwitchNotificationButton::On() {
    // Only the button changes here. The stored value stays, so a kind that was on is still on
    // after the master has been turned off and on again.
    if (auto* b = object().find<engine::ui::Button>()) b->interactable = true;
    UpdatePoint();
}

void SwitchNotificationButton::Off() {
    if (auto* b = object().find<engine::ui::Button>()) b->interactable = false;
    UpdatePoint();
}

// ---- the master ---------------------------------------------------------------------------------------

void SwitchNotificationMainButton::caption(const char* key) {
    if (auto* l = text.tryGet()) l->text = translated(key, *l);
}

bool SwitchNotificationMainButton::HasNotificationPermission() const {
    return platform::notifications().permissionGranted();
}

void SwitchNotificationMainButton::start() {
    // Has to come before the value is read: without the permission a stored 1 is overwritten, and
    // the master and its kinds start as off.
    if (!HasNotificationPermission()) store().setInt(key(), 0);
    bool on = store().getInt(key(), 0) == 1;
    // The caption key is the opposite of the state: a stored 1 shows "NotificationOff", a stored 0
    // "NotificationOn".
    caption(on ? "NotificationOff" : "NotificationOn");
    for (auto& s : switchs)
        if (auto* k = s.tryGet()) on ? k->On() : k->Off();
    if (auto* b = object().find<engine::ui::Button>()) b->onClick.add(*this, [this] { OnPress(); });
}

void SwitchNotificationMainButton::OnPress() {
    if (store().getInt(key(), 0) == 0) {
        store().setInt(key(), 1);
        caption("NotificationOff");
        // Turned on again, the kinds can be pressed again at once.
        for (auto& s : switchs)
            if (auto* k = s.tryGet()) k->On();
        return;
    }
    store().setInt(key(), 0);
    caption("NotificationOn");
    for (auto& s : switchs)
        if (auto* k = s.tryGet()) k->Off();
}

void SwitchNotificationMainButton::Granded() {
    caption("NotificationOff");
    store().setInt(key(), 1);
    for (auto& s : switchs)
        if (auto* k = s.tryGet()) k->On();
    UpdatePoint();
}

void SwitchNotificationMainButton::UpdatePoint() {
    if (auto* p = point.tryGet()) p->interactable = store().getInt(key(), 0) != 0;
}

void SwitchNotificationMainButton::GetPermission() {
    auto& n = platform::notifications();
    if (n.permissionGranted()) return;
    // A refusal ends the request: asking again at once would put the question for ever.
    callbacks = [this](platform::PermissionAnswer a) {
        // A plain refusal only reaches the log. One for good leads to the settings, because
        // Android no longer shows the question then.
        if (a == platform::PermissionAnswer::granted) {
            Granded();
        } else if (a == platform::PermissionAnswer::deniedForGood) {
            OpenAppSettings();
        }
        logger.debug("{}", permissionAnswerLine(a));
    };
    n.requestPermission(callbacks);
}

void SwitchNotificationMainButton::OpenAppSettings() {
    try {
        platform::notifications().openSettings();
    } catch (const std::exception& e) {
        logger.error("Ошибка при открытии настроек: {}", e.what());
    }
}

std::string SwitchNotificationMainButton::permissionAnswerLine(platform::PermissionAnswer answer) {
    std::string line = "POST_NOTIFICATIONS";
    switch (answer) {
    case platform::PermissionAnswer::granted:
        return line + " PermissionCallbacks_PermissionGranted";
    case platform::PermissionAnswer::denied:
        return line + " PermissionCallbacks_PermissionDenied";
    case platform::PermissionAnswer::deniedForGood:
        return line + " PermissionDeniedAndDontAskAgain";
    }
    // Reached only by a value outside the named answers, which is reported as a refusal.
    return line + " PermissionCallbacks_PermissionDenied";
}
