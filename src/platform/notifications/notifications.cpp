/*
 * Keeps the reminders' channels, schedule and permission in memory and in one JSON file, and shows
 * reminders once their time has come. Calls that need this state go through `ensureLoaded`, and
 * changes to it are written back by `save` at once. Nothing fires by itself: `deliverDue` must be
 * called with the current time. It moves repeating reminders on, drops the others, saves, and only
 * then shows what fell due if the permission allows it. `attach` chooses the folder and whether
 * the desktop is used.
 */
#include "platform/notifications/notifications.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/notifications/desktop_notifier.h"
#include "platform/store.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

namespace {

const Log logger("Notifications");
constexpr const char* fileName = "notifications.json";

// One value for the whole process, shared by every `Notifications` object, until `setAnswer` is
// given nullopt.
std::optional<PermissionAnswer>& answerForTests() {
    static std::optional<PermissionAnswer> answer;
    return answer;
}

// `notificationOf` reads the same keys, so the two must change together. The repeat is stored in
// whole seconds.
nlohmann::json toJson(const Notification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"group", n.group},
            {"bigText", n.bigText},
            {"fireTime", formatRoundTrip(n.fireUtc)},
            {"repeatSeconds", n.repeatEvery / ticks::perSecond}};
}

// A missing field gets its default, but an entry without a readable "fireTime" is left out. A
// field of the wrong type throws instead, and `load` then drops the whole schedule.
std::optional<Notification> notificationOf(const nlohmann::json& j) {
    Notification n;
    n.id = j.value("id", 0);
    n.channel = j.value("channel", "");
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.group = j.value("group", "");
    n.bigText = j.value("bigText", false);
    auto fire = parseRoundTrip(j.value("fireTime", ""));
    if (!fire) return std::nullopt;
    n.fireUtc = *fire;
    // A negative repeat is read as 0, which means the reminder fires once.
    n.repeatEvery = std::max<std::int64_t>(0, j.value("repeatSeconds", std::int64_t{0})) * ticks::perSecond;
    return n;
}

} // namespace

// These names are written to the file and read back, so changing one makes answers saved earlier
// unreadable.
const char* permissionAnswerName(PermissionAnswer answer) {
    switch (answer) {
    case PermissionAnswer::granted:
        return "granted";
    case PermissionAnswer::denied:
        return "denied";
    case PermissionAnswer::deniedForGood:
        return "denied_for_good";
    }
    return "denied";
}

// Compares with the names given above, so both directions agree. An unknown name gives nullopt,
// which `load` keeps as "not asked yet".
std::optional<PermissionAnswer> permissionAnswerNamed(std::string_view name) {
    for (auto a : {PermissionAnswer::granted, PermissionAnswer::denied, PermissionAnswer::deniedForGood})
        if (name == permissionAnswerName(a)) return a;
    return std::nullopt;
}

Notifications::Notifications() = default;
// Defined where `DesktopNotifier` is a complete type, as deleting the owned notifier requires.
Notifications::~Notifications() = default;

// `save` is kept as a plain pointer: the store must outlive this object or the next `detach`.
// Whatever the former folder's reminders left on screen is closed before its state is replaced.
void Notifications::attach(std::filesystem::path folder, const Store* save, bool desktop) {
    dismissShown();
    folder_ = std::move(folder);
    save_ = save;
    desktop_ = desktop;
    load();
}

void Notifications::detach() {
    dismissShown();
    save_ = nullptr;
    // The next call that needs the state reads it afresh, from the persistent folder because
    // `folder_` is now empty.
    loaded_ = false;
    folder_.clear();
}

void Notifications::ensureLoaded() {
    if (loaded_) return;
    if (folder_.empty()) folder_ = Files::persistentFolder();
    load();
}

void Notifications::load() {
    // Set even if the file is missing or damaged, so that it is read once and not at every call.
    loaded_ = true;
    channels_.clear();
    scheduled_.clear();
    shown_.clear();
    permission_.reset();
    auto text = Files::readText(folder_ / fileName);
    if (!text) return;
    // A damaged file is a schedule lost, not a game stopped: the next pass writes a new one.
    try {
        auto j = nlohmann::json::parse(*text);
        for (const auto& c : j.value("channels", nlohmann::json::array()))
            channels_.push_back({c.value("id", ""), c.value("name", ""), c.value("description", ""),
                                 c.value("importance", 3)});
        for (const auto& e : j.value("scheduled", nlohmann::json::array()))
            if (auto n = notificationOf(e)) scheduled_.push_back(*n);
        // Read last, so an error anywhere in the file leaves the permission unset, and clearing
        // the two lists is enough.
        permission_ = permissionAnswerNamed(j.value("permission", ""));
    } catch (const std::exception& e) {
        logger.warn("the reminders' schedule could not be read, so it starts empty: {}", e.what());
        channels_.clear();
        scheduled_.clear();
    }
}

void Notifications::save() const {
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& c : channels_)
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : scheduled_) list.push_back(toJson(n));
    nlohmann::json j{{"channels", channels}, {"scheduled", list}};
    // The key is left out until there is an answer, so "not asked yet" survives a restart.
    if (permission_) j["permission"] = permissionAnswerName(*permission_);
    Files::writeAtomic(folder_ / fileName, j.dump(2));
}

// ---- channels ---------------------------------------------------------------------------------------

void Notifications::registerChannel(NotificationChannel channel) {
    ensureLoaded();
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
    // An identical channel returns without touching the disk, so registering the same ones at
    // every start costs no write.
    if (it != channels_.end()) {
        if (it->name == channel.name && it->description == channel.description &&
            it->importance == channel.importance)
            return;
        *it = std::move(channel);
    } else {
        channels_.push_back(std::move(channel));
    }
    save();
}

// The id is fixed, so a call with another name renames the same channel instead of adding one.
void Notifications::CreateChannel(const std::string& nameChanal) {
    registerChannel({gameChannelId, nameChanal, "", 3});
}

// The pointer goes into the vector: registering another channel or loading again may invalidate
// it.
const NotificationChannel* Notifications::channel(std::string_view id) {
    ensureLoaded();
    for (const auto& c : channels_)
        if (c.id == id) return &c;
    return nullptr;
}

// ---- the schedule -----------------------------------------------------------------------------------

bool Notifications::schedule(Notification n) {
    ensureLoaded();
    if (!channel(n.channel)) {
        logger.warn("reminder {} is not scheduled: its channel '{}' was never registered", n.id, n.channel);
        return false;
    }
    // An id stands for one reminder: scheduling it again replaces the old one and puts it at the
    // end. A time already past is accepted and falls due at the next `deliverDue`.
    std::erase_if(scheduled_, [&](const Notification& s) { return s.id == n.id; });
    scheduled_.push_back(std::move(n));
    save();
    return true;
}

void Notifications::cancel(int id) {
    ensureLoaded();
    if (std::erase_if(scheduled_, [id](const Notification& s) { return s.id == id; }) > 0) save();
}

void Notifications::cancelAll() {
    ensureLoaded();
    if (scheduled_.empty()) return;
    scheduled_.clear();
    save();
}

bool Notifications::isScheduled(int id) { return scheduled(id) != nullptr; }

// The pointer holds only until the schedule next changes.
const Notification* Notifications::scheduled(int id) {
    ensureLoaded();
    for (const auto& n : scheduled_)
        if (n.id == id) return &n;
    return nullptr;
}

const std::vector<Notification>& Notifications::scheduled() {
    ensureLoaded();
    return scheduled_;
}

// ---- showing ----------------------------------------------------------------------------------------

void Notifications::deliverDue(Ticks nowUtc) {
    ensureLoaded();
    // Copies, taken before the schedule moves on, so those shown keep the time at which they were
    // due.
    std::vector<Notification> due;
    for (auto& n : scheduled_)
        if (n.fireUtc <= nowUtc) due.push_back(n);
    if (due.empty()) return;
    // Oldest first; the stable sort leaves reminders due at the same moment in the order of the
    // schedule.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.fireUtc < b.fireUtc; });
    for (auto& n : scheduled_) {
        if (n.fireUtc > nowUtc || n.repeatEvery <= 0) continue;
        // Jumps to the first time after now, so however many turns were missed, the reminder is
        // shown once. Due at 100 every 30 with now 175: 75 / 30 + 1 = 3 turns, giving 190. At
        // exactly 160 it is again 3 turns and 190, never now itself.
        n.fireUtc += ((nowUtc - n.fireUtc) / n.repeatEvery + 1) * n.repeatEvery;
    }
    // After the step above only reminders that do not repeat can still be due.
    std::erase_if(scheduled_, [nowUtc](const Notification& n) { return n.fireUtc <= nowUtc; });
    // Saved before showing, so a crash while showing does not bring the same reminders back at the
    // next start.
    save();
    // Without the permission a reminder falls due unseen, as on a phone.
    if (!permissionGranted()) {
        logger.debug("{} reminders fell due unseen: posting them is not allowed", due.size());
        return;
    }
    for (auto& n : due) {
        logger.debug("reminder {} is due: {}", n.id, n.title);
        if (desktop_) {
            if (!desktopNotifier_) desktopNotifier_ = std::make_unique<DesktopNotifier>();
            const auto* c = channel(n.channel);
            // A reminder read from the file may name a channel that is not there; it then gets
            // importance 3, which is normal urgency.
            desktopNotifier_->show(n.title, n.text, n.bigText, c ? c->importance : 3);
        }
        // Recorded whether or not the desktop showed it, so the list is also filled when
        // `desktop_` is false.
        shown_.push_back(std::move(n));
    }
}

void Notifications::dismissShown() {
    if (desktopNotifier_) desktopNotifier_->closeAll();
    shown_.clear();
}

// ---- the permission ---------------------------------------------------------------------------------

bool Notifications::permissionGranted() {
    ensureLoaded();
    // Without an answer the optional is empty and equals no value, so this is false until the
    // permission has been asked for.
    return permission_ == PermissionAnswer::granted;
}

bool Notifications::shouldShowRationale() {
    ensureLoaded();
    // An empty answer differs from `deniedForGood` too, so this is true before the first question
    // and also after the permission was granted.
    return permission_ != PermissionAnswer::deniedForGood;
}

// The answer set by `setAnswer` comes first, then a name found in the store, then `granted`. An
// unknown name in the store counts as none.
PermissionAnswer Notifications::nextAnswer() const {
    if (answerForTests()) return *answerForTests();
    if (save_)
        if (auto a = permissionAnswerNamed(save_->getString(answerKey, ""))) return *a;
    return PermissionAnswer::granted;
}

// No dialog is shown: the answer is worked out and `answered` is called before this returns. Once
// `deniedForGood` is stored, neither the store nor `setAnswer` can change it. The answer is saved
// before the callback, which may therefore already ask `permissionGranted`.
void Notifications::requestPermission(const std::function<void(PermissionAnswer)>& answered) {
    ensureLoaded();
    // Refused for good, the question is not put again.
    PermissionAnswer answer =
        permission_ == PermissionAnswer::deniedForGood ? PermissionAnswer::deniedForGood : nextAnswer();
    if (permission_ != answer) {
        permission_ = answer;
        save();
    }
    logger.debug("permission asked: {}", permissionAnswerName(answer));
    if (answered) answered(answer);
}

void Notifications::openSettings() {
    ++settingsOpened_;
    logger.info("the notification settings were asked for; this desktop keeps none per program");
}

void Notifications::setAnswer(std::optional<PermissionAnswer> answer) { answerForTests() = answer; }

// Built at the first call and shared from then on; without an `attach` it works from the
// persistent folder.
Notifications& notifications() {
    static Notifications one;
    return one;
}

} // namespace platform
