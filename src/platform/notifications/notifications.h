#pragma once
/// The reminders the game leaves with the desktop: a schedule of notifications by id, each posted on a
/// named channel, kept in `notifications.json` in the persistent folder so that a restart finds it as
/// it was. While the game runs (also minimised, when it is only paused) the ones that fall due are shown
/// through the desktop's notification service; once the game has quit nothing is delivered.
///
/// The permission to post works as a phone's does: the game asks, and the answer is granted, denied, or
/// denied for good (after which only the settings can change it). A desktop asks the player nothing of
/// its own, so its answer is "granted" unless a test picks another: `setAnswer`, or the store's text
/// "NotificationPermissionAnswer" ("granted", "denied", "denied_for_good") of the attached save.

#include "platform/clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Store;

enum class PermissionAnswer { granted, denied, deniedForGood };

/// "granted", "denied", "denied_for_good"; and back (nullopt for anything else).
const char* permissionAnswerName(PermissionAnswer answer);
std::optional<PermissionAnswer> permissionAnswerNamed(std::string_view name);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; ///< 1 quiet … 4 high; 3 is the desktop's usual
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon; ///< names of the game's pictures
    std::string largeIcon;
    std::string group;
    bool bigText = false;  ///< the long text shown whole rather than on one line
    Ticks fireUtc = 0;     ///< when it is due
    Ticks repeatEvery = 0; ///< 0: once
};

/// The notification whose press opened the game: its title and the data text it carried.
struct LaunchingNotification {
    std::string title;
    std::string data;
};

class DesktopNotifier;

class Notifications {
public:
    Notifications();
    ~Notifications();
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    // Where it lives
    /// Reads the schedule of `folder` (none yet: empty) and keeps writing it there; `save` is where a
    /// test's permission answer is read; `desktop` false keeps everything but the desktop's pop-ups
    /// (scripted play and tests). Until attached it uses the persistent folder.
    void attach(std::filesystem::path folder, const Store* save, bool desktop);
    void detach();

    // Channels
    void registerChannel(NotificationChannel channel); ///< replaces one of the same id
    /// Creates (or renames) the game's own channel, `gameChannelId`, shown under `nameChanal`.
    void CreateChannel(const std::string& nameChanal);
    static constexpr const char* gameChannelId = "FernwickChannel";
    const NotificationChannel* channel(std::string_view id);

    // The schedule
    /// Schedules `n`, in place of any with its id. One on a channel never registered is refused
    /// (false, and a log line).
    bool schedule(Notification n);
    void cancel(int id);
    void cancelAll();
    bool isScheduled(int id);
    const Notification* scheduled(int id);
    const std::vector<Notification>& scheduled();

    // Showing
    /// Shows every scheduled notification due by `nowUtc`, in due order; one that repeats moves on to
    /// its next time after now, any other leaves the schedule. Without the permission nothing is shown.
    void deliverDue(Ticks nowUtc);
    /// Takes every shown notification off the desktop.
    void dismissShown();
    /// What `deliverDue` showed and nothing has dismissed yet.
    const std::vector<Notification>& shown() const { return shown_; }

    /// A desktop notification does not start the game, so there is none unless a test sets one.
    const std::optional<LaunchingNotification>& launchedBy() const { return launchedBy_; }
    void setLaunchedBy(std::optional<LaunchingNotification> n) { launchedBy_ = std::move(n); }

    // The permission
    bool permissionGranted();
    /// Whether asking again is still possible: false only once the answer was "denied for good".
    bool shouldShowRationale();
    /// Asks for the permission; the answer is kept and passed to `answered`.
    void requestPermission(const std::function<void(PermissionAnswer)>& answered);
    /// The desktop has no settings page for one program's notifications: the request is counted and
    /// logged.
    void openSettings();
    int settingsOpened() const { return settingsOpened_; }

    /// The answer every request gets from now on, for tests; nullopt: the save's key, else granted.
    static void setAnswer(std::optional<PermissionAnswer> answer);
    static constexpr const char* answerKey = "NotificationPermissionAnswer";

private:
    void ensureLoaded();
    void load();
    void save() const;
    PermissionAnswer nextAnswer() const;

    std::filesystem::path folder_;
    bool loaded_ = false;
    const Store* save_ = nullptr;
    bool desktop_ = true;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    std::vector<Notification> shown_;
    std::optional<PermissionAnswer> permission_; ///< nullopt: never asked
    int settingsOpened_ = 0;
    std::optional<LaunchingNotification> launchedBy_;
    std::unique_ptr<DesktopNotifier> desktopNotifier_;
};

/// The process's one schedule.
Notifications& notifications();

} // namespace platform
