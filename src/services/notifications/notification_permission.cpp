/*
 * Keeps two things apart: whether the system lets the app notify, and the game's own on/off value
 * in the store; NotificationToggleButton shows on only when both hold. The manager caches the
 * system's answer in flags that the rest reads, so these are as fresh as its last
 * UpdatePermissionStatus. A tap on the switch flips the stored value, opens the system settings or
 * asks for the permission, depending on those flags. The watcher polls the cached permission and,
 * when it changes, adjusts the stored value and has its controls refresh.
 */
#include "services/notifications/notification_permission.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "platform/log.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"

#include <algorithm>

namespace {

const platform::Log logger("Notifications");

platform::Store& store() { return engine::host().store(); }

NotificationPermissionManager* manager() { return NotificationPermissionManager::Instance.tryGet(); }

// Reads the cached flag, not the system; with no manager alive the answer is no.
bool hasPermission() {
    auto* m = manager();
    return m && m->HasSystemPermission;
}

void setOpaque(engine::Ref<engine::ui::Image>& image, bool opaque) {
    if (auto* i = image.tryGet()) i->color.a = opaque ? 1.0f : 0.0f;
}

} // namespace

// ---- the manager ------------------------------------------------------------------------------------

void NotificationPermissionManager::awake() {
    logger.debug("[NotificationPermissionManager] made");
    // The first living manager keeps the role; a later one destroys its whole object and leaves
    // `Instance` alone.
    if (auto* other = Instance.tryGet(); other && other != this) {
        object().destroy();
        return;
    }
    Instance = this;
}

void NotificationPermissionManager::start() {
    logger.debug("[NotificationPermissionManager] started");
    invokeLater(
        [this] {
            logger.debug("===> AutoUpdatePermissionStatus: Timer tick");
            UpdatePermissionStatus();
        },
        0);
    invokeLater(
        [this] {
            logger.debug("===> InitialPermissionCheck: Updating permission status");
            UpdatePermissionStatus();
        },
        1);
}

void NotificationPermissionManager::onFocus(bool focused) {
    logger.debug("[NotificationPermissionManager] focus {}", focused);
    // OpenSystemSettings gets no result back from the settings page; the return of focus is where
    // a change made there is picked up.
    if (focused) UpdatePermissionStatus();
}

void NotificationPermissionManager::UpdatePermissionStatus() {
    logger.debug("===> UpdatePermissionStatus: Checking...");
    HasSystemPermission = platform::notifications().permissionGranted();
    WasDeniedPermanently = !HasSystemPermission && !ShouldShowAndroidPermissionRationale(permissionName);
    logger.debug("===> Permission Status: hasPermission={}, permanentlyDenied={}", HasSystemPermission,
                 WasDeniedPermanently);
}

bool NotificationPermissionManager::ShouldShowAndroidPermissionRationale(
    const std::string& permission) const {
    try {
        return platform::notifications().shouldShowRationale();
    } catch (const std::exception& e) {
        logger.debug("the device could not say whether to explain {}: {}", permission, e.what());
        return false;
    }
}

void NotificationPermissionManager::RequestPermission(const std::function<void(bool)>& answered) {
    logger.debug("===> RequestPermission: Started");
    auto& n = platform::notifications();
    // In this case `answered` runs inside the call, before RequestPermission returns.
    if (n.permissionGranted()) {
        logger.debug("===> RequestPermission: Already granted.");
        if (answered) answered(true);
        return;
    }
    n.requestPermission([&answered](platform::PermissionAnswer a) {
        logger.debug("===> RequestPermission: {}", platform::permissionAnswerName(a));
        if (answered) answered(a == platform::PermissionAnswer::granted);
    });
}

void NotificationPermissionManager::RequestPermissionFromUIButton() {
    logger.debug("===> RequestPermissionFromUIButton: Request started");
    RequestPermission([this](bool granted) {
        logger.debug("===> RequestPermissionFromUIButton: granted={}", granted);
        // The answer just given decides, not the one before it.
        UpdatePermissionStatus();
        if (!granted && WasDeniedPermanently) {
            logger.warn(
                "[NotificationPermissionManager] notifications are refused for good; the panel shows");
            ShowPanelRequest();
        }
    });
    UpdatePermissionStatus();
}

void NotificationPermissionManager::ShowPanelRequest() {
    auto* panel = panelRequest.tryGet();
    if (!panel || HasSystemPermission) return;
    panel->setActive(true);
}

// ---- the game's switch ------------------------------------------------------------------------------

void NotificationToggleButton::start() {
    if (!toggleButton) toggleButton = object().find<engine::ui::Button>();
    if (auto* b = toggleButton.tryGet(); b && !listening_) {
        b->onClick.add(*this, [this] { OnToggleButtonClicked(); });
        listening_ = true;
    }
    UpdateButtonVisual();
}

void NotificationToggleButton::onEnable() { UpdateButtonVisual(); }

bool NotificationToggleButton::AreNotificationsEnabled() const {
    // A missing key reads as 1, so the game's switch is on until something turns it off.
    return store().getInt(NOTIFICATIONS_ENABLED_KEY, 1) == 1;
}

void NotificationToggleButton::EnableNotifications() {
    store().setInt(NOTIFICATIONS_ENABLED_KEY, 1);
    store().flush();
    logger.debug("[Notifications] on for the game");
}

void NotificationToggleButton::DisableNotifications() {
    store().setInt(NOTIFICATIONS_ENABLED_KEY, 0);
    store().flush();
    logger.debug("[Notifications] off for the game");
}

void NotificationToggleButton::UpdateButtonVisual() {
    bool permission = hasPermission();
    bool enabled = AreNotificationsEnabled();
    logger.debug("[Notifications] permission {}, switch {}", permission, enabled);
    // The stored value is not changed here: with 1 stored and the permission gone, the switch just
    // shows off.
    if (auto* t = toggle.tryGet()) t->SetState(permission && enabled);
}

void NotificationToggleButton::OnToggleButtonClicked() {
    // Further taps are dropped while `ch` is set; `release` is called after a delay of 0.2.
    if (ch) return;
    ch = true;
    invoke(&NotificationToggleButton::release, 0.2f);
    // With the permission in hand the switch is the player's own, whatever was refused before.
    if (hasPermission()) {
        if (store().getInt(NOTIFICATIONS_ENABLED_KEY, 1) == 1) {
            DisableNotifications();
        } else {
            EnableNotifications();
        }
        UpdateButtonVisual();
        return;
    }
    // The flag gives the state as last checked; the stored key carries a final refusal over to
    // later runs of the game. Either one leads to the settings, and no request is made.
    if (NotificationPermissionManager::WasDeniedPermanently ||
        store().getInt(PERMISSION_DENIED_PERMANENTLY_KEY, 0) == 1) {
        OpenSystemSettings();
        return;
    }
    auto* m = manager();
    if (!m) return;
    m->RequestPermission([this, m](bool granted) {
        if (granted) {
            EnableNotifications();
        } else {
            DisableNotifications();
            // Refreshed first, because the test below reads the flag this call sets.
            m->UpdatePermissionStatus();
            if (NotificationPermissionManager::WasDeniedPermanently) {
                store().setInt(PERMISSION_DENIED_PERMANENTLY_KEY, 1);
                store().flush();
            }
        }
    });
    m->UpdatePermissionStatus();
    UpdateButtonVisual();
}

void NotificationToggleButton::OpenSystemSettings() {
    try {
        platform::notifications().openSettings();
    } catch (const std::exception& e) {
        logger.error("the notification settings could not be opened: {}", e.what());
    }
}

// ---- the sliding switch -----------------------------------------------------------------------------

void ToggleButton::show(bool on) {
    setOpaque(single, on);
    setOpaque(multi, !on);
}

void ToggleButton::onEnable() {
    // The stored 0 or 1 becomes the bar's position, forced to 0 without the permission. `target`
    // follows, so the next Sw turns away from what is shown.
    value = static_cast<float>(store().getInt(NOTIFICATIONS_ENABLED_KEY, 1));
    if (!hasPermission()) value = 0;
    show(value >= 0.5f);
    if (auto* s = scrollBar.tryGet()) s->setValueWithoutNotify(value);
    target = value;
}

void ToggleButton::update() {
    // On shows only at exactly 1: during a slide, at 0.99, the off picture is still up. Switch
    // ends by placing the exact target, which this comparison needs.
    if (auto* s = scrollBar.tryGet()) show(s->value() == 1.0f);
}

void ToggleButton::SetState(bool on) {
    target = on ? 1.0f : 0.0f;
    if (auto* s = scrollBar.tryGet()) s->setValueWithoutNotify(target);
}

void ToggleButton::Sw() {
    target = target == 0 ? 1.0f : 0.0f;
    // A running slide is stopped first so that two never move the bar together. `value` keeps the
    // place it had reached, and the new slide starts from there.
    if (hasMove_) stop(moving_);
    moving_ = run(Switch(target, 5));
    hasMove_ = true;
}

engine::Routine ToggleButton::Switch(float to, float speed) {
    float from = value;
    auto knob = [this](float size) {
        if (auto* s = scrollBar.tryGet()) s->setHandleSize(size);
    };
    auto place = [this](float v) {
        value = v;
        if (auto* s = scrollBar.tryGet()) s->setValueWithoutNotify(v);
    };
    if (auto* b = button.tryGet()) b->interactable = false;
    // The knob stretches, slides across, and draws itself in again.
    for (float i = 0; i < 0.4f; i += engine::time().deltaTime * speed * 1.55f) {
        knob(i);
        co_await engine::nextFrame();
    }
    // The loop's last step lies below 0.4 by an amount that depends on the frame rate, so the
    // exact size is set here.
    knob(0.4f);
    for (float i = 0; i < 1; i += engine::time().deltaTime * speed) {
        place(from + std::clamp(i, 0.0f, 1.0f) * (to - from));
        co_await engine::nextFrame();
    }
    // Starts at 0.6 because the size is 1 - i: it goes on from 0.4 and falls towards 0.
    for (float i = 0.6f; i < 1; i += engine::time().deltaTime * speed * 1.55f) {
        knob(1 - i);
        co_await engine::nextFrame();
    }
    knob(0);
    place(to);
    if (auto* b = button.tryGet()) b->interactable = true;
    hasMove_ = false;
}

// ---- the watcher ------------------------------------------------------------------------------------

void NotificationPermissionWatcher::onEnable() {
    // The present state is the starting point, so only a later change calls synchronise.
    lastSystemPermission = hasPermission();
    run(watch());
}

engine::Routine NotificationPermissionWatcher::watch() {
    for (;;) {
        bool now = hasPermission();
        if (now != lastSystemPermission) {
            lastSystemPermission = now;
            synchronise(now);
        }
        co_await engine::seconds(0.1f);
    }
}

void NotificationPermissionWatcher::synchronise(bool permission) {
    if (!permission) {
        store().setInt("NotificationsEnabled", 0);
    } else if (store().getInt("NotificationsEnabled", 1) == 0) {
        store().setInt("NotificationsEnabled", 1);
    }
    store().flush();
    for (auto& ref : panel)
        if (auto* s = ref.tryGet()) {
            // Turning a component off and on runs its onEnable again, where the switches read the
            // store and the permission afresh; the new value must therefore be stored before this
            // loop.
            s->setEnabled(false);
            s->setEnabled(true);
        }
    logger.debug("[NotificationPermissionWatcher] the game's switch follows the permission: {}", permission);
}
