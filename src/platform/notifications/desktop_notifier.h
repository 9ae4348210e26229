#pragma once
/// The desktop's notification service, through libnotify. When the service cannot be reached (no desktop
/// message bus, no notification daemon) that is logged once and every later show quietly does nothing.

#include <memory>
#include <string>

namespace platform {

class DesktopNotifier {
public:
    DesktopNotifier();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    /// Pops a notification up; false when the service is unavailable.
    bool show(const std::string& title, const std::string& text, bool bigText, int urgency);
    /// Closes everything shown so far.
    void closeAll();

private:
    bool ready();
    struct Shown;
    std::unique_ptr<Shown> shown_;
    bool tried_ = false;
    bool available_ = false;
};

} // namespace platform
