/*
 * Shows reminders through libnotify and keeps a reference to each one so that it can be closed
 * later. The first `show` connects by way of `ready`, whose outcome is remembered for the life of
 * the object. `Shown` owns the references until `closeAll` or the destructor releases them.
 */
#include "platform/notifications/desktop_notifier.h"

#include "platform/log.h"

#include <libnotify/notify.h>

#include <vector>

namespace platform {

namespace {
const Log logger("Notifications");
} // namespace

struct DesktopNotifier::Shown {
    std::vector<NotifyNotification*> list;
};

DesktopNotifier::DesktopNotifier() : shown_(std::make_unique<Shown>()) {}

// Gives up the references without asking the service to close anything; call `closeAll` first for
// that. libnotify is shut down only if `ready` succeeded, since its failure paths leave nothing
// open.
DesktopNotifier::~DesktopNotifier() {
    for (auto* n : shown_->list) g_object_unref(n);
    if (available_) notify_uninit();
}

bool DesktopNotifier::ready() {
    if (tried_) return available_;
    // Set before the attempt, so a failure is neither retried nor logged again.
    tried_ = true;
    if (!notify_init("Fernwick Tavi")) {
        logger.info("the desktop's notification service cannot be used; reminders are kept but not shown");
        return false;
    }
    // Asking the service its name is the first call that needs it to be there.
    char* name = nullptr;
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        logger.info("no desktop notification service answers; reminders are kept but not shown");
        notify_uninit();
        return false;
    }
    logger.debug("desktop notifications through {}", name ? name : "an unnamed service");
    g_free(name);
    available_ = true;
    return true;
}

bool DesktopNotifier::show(const std::string& title, const std::string& text, bool bigText, int urgency) {
    // `closeAll` needs no such check: the list is filled only after a successful `ready`.
    if (!ready()) return false;
    // The plain style keeps the text to its first line.
    std::string body = bigText ? text : text.substr(0, text.find('\n'));
    NotifyNotification* n = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    // 4 and above is critical, 2 and 3 are normal, 1 and below is low.
    notify_notification_set_urgency(n, urgency >= 4   ? NOTIFY_URGENCY_CRITICAL
                                       : urgency <= 1 ? NOTIFY_URGENCY_LOW
                                                      : NOTIFY_URGENCY_NORMAL);
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
        logger.info("a reminder could not be shown: {}", error ? error->message : "no reason given");
        if (error) g_error_free(error);
        g_object_unref(n);
        return false;
    }
    // The list takes over the reference made by notify_notification_new; on failure it was
    // released above.
    shown_->list.push_back(n);
    return true;
}

void DesktopNotifier::closeAll() {
    for (auto* n : shown_->list) {
        notify_notification_close(n, nullptr);
        g_object_unref(n);
    }
    shown_->list.clear();
}

} // namespace platform
