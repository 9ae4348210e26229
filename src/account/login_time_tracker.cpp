/*
 * Turns game events into payloads for EventTracker and runs the heartbeat as one routine that
 * follows focus and pause. Most events go through record, which adds the shared context, while
 * TrackItems builds its own. The heartbeat's id doubles as the sign that it is running, so it must
 * be reset whenever the routine is stopped.
 */
#include "account/login_time_tracker.h"

#include "account/analytics_helper.h"
#include "engine/app/host.h"
#include "engine/scene/routine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/event_payload.h"
#include "services/event_tracker.h"

namespace {

const platform::Log trackerLog{"LoginTimeTracker"};

void record(const char* type, const char* field, nlohmann::ordered_json value) {
    // A string is taken out of the JSON value because dump would log it with quotes; a number is
    // dumped, so 250 logs as 250.
    trackerLog.debug("{} {}", type, value.is_string() ? value.get<std::string>() : value.dump());
    // Without a tracker the event is only logged, not kept for later.
    if (!EventTracker::Instance) return;
    EventTracker::Instance->TrackEvent(type, events::withContext(field, std::move(value)));
}

} // namespace

void LoginTimeTracker::TrackMoney() {
    // With no host there is no store to read, and the balance is reported as 0.
    record("money", "money", engine::hasHost() ? engine::host().store().getInt("Money", 0) : 0);
}
void LoginTimeTracker::TrackAction(const std::string& key) { record("action", "action", key); }
void LoginTimeTracker::TrackNotificationIn(const std::string& key) {
    record("notification", "notification", key);
}
void LoginTimeTracker::TrackBoughtLocation(const std::string& name) {
    record("locationbought", "locationname", name);
}
void LoginTimeTracker::TrackCloth(const std::string& cloth) { record("cloth", "cloth", cloth); }
void LoginTimeTracker::TrackRewardDay(const std::string& day) { record("reward", "rewardday", day); }
void LoginTimeTracker::TrackDailyTask(const std::string& key) { record("dailytask", "dailytask", key); }
void LoginTimeTracker::TrackAchivment(const std::string& id) { record("achivments", "achivment", id); }
void LoginTimeTracker::TrackAd(const std::string& key) { record("ad", "ad", key); }
void LoginTimeTracker::TrackAdWatched(const std::string& key) { record("adwatched", "ad", key); }

void LoginTimeTracker::TrackItems(const std::string& item) {
    trackerLog.debug("items {}", item);
    if (!EventTracker::Instance) return;
    // The items event carries a shorter context of its own.
    nlohmann::ordered_json payload;
    payload["timestamp"] = events::timestamp();
    payload["item"] = item;
    payload["platform"] = events::platformName();
    payload["timezone"] = events::currentTimezone();
    EventTracker::Instance->TrackEvent("items", std::move(payload));
}

void LoginTimeTracker::start() { beginHeartbeat(); }

void LoginTimeTracker::beginHeartbeat() {
    // Set before the loop starts, since each heartbeat carries this time. Stopping the earlier
    // routines keeps it to one loop.
    sessionStartTime = platform::clock().nowUtc();
    stopAllRoutines();
    heartbeatRoutine = run(SendHeartbeatLoop());
}

void LoginTimeTracker::StopHeartbeat() {
    if (!heartbeatRoutine) return;
    stopAllRoutines();
    heartbeatRoutine.reset();
}

// The game's start and end are reported by the notification scheduler, which sees the same focus.
void LoginTimeTracker::onFocus(bool focused) {
    if (focused) {
        // Focus can come while the loop already runs, after start for example; restarting then
        // would cut the stretch in two.
        if (!heartbeatRoutine) beginHeartbeat();
    } else {
        StopHeartbeat();
    }
}

void LoginTimeTracker::onPause(bool paused) {
    if (paused)
        StopHeartbeat();
    else
        beginHeartbeat();
}

void LoginTimeTracker::onQuit() { StopHeartbeat(); }

engine::Routine LoginTimeTracker::SendHeartbeatLoop() {
    for (;;) {
        // Recorded before the wait, so a stretch of 25 seconds gives three heartbeats, at about 0,
        // 10 and 20, all with the same start.
        record("heartbeat", "session_start", platform::formatRoundTrip(sessionStartTime));
        co_await engine::seconds(heartbeatInterval);
    }
}
