/*
 * Reports game sessions, checkpoints and custom events to the analytics service once a stored
 * preference allows it. Reports go through EnsureAnalyticsInitialized, which runs them at once
 * when the service is ready and otherwise queues them while a dependency check is under way.
 * finishInitialization empties that queue after success and failure alike, so each queued report
 * looks at the outcome itself before sending. The state is shared by all callers, and a session
 * length needs a game start reported before the game end.
 */
#include "account/analytics_helper.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/web_services.h"

#include <nlohmann/json.hpp>

namespace {

const platform::Log analyticsLog{"AnalyticsHelper"};

platform::Store& prefs() { return engine::host().store(); }
std::string userId() { return prefs().getString("_userID", ""); }
std::string todayUtc() { return platform::formatDate(platform::clock().nowUtc()); }

void logEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) {
    // The user id is read when the event is sent, and is empty when none is stored.
    if (engine::hasHost()) platform::Analytics::logEvent(engine::host().http(), name, params, userId());
}

} // namespace

// The host is tested first because prefs() reaches the store through it. Any value other than 1
// keeps the gate shut.
bool AnalyticsHelper::gateOpen() { return engine::hasHost() && prefs().getInt(gateKey) == 1; }

void AnalyticsHelper::Init() {
    if (!gateOpen()) return;
    EnsureAnalyticsInitialized();
}

void AnalyticsHelper::EnsureAnalyticsInitialized(std::function<void()> then) {
    if (isAnalyticsInitialized) {
        if (then) then();
        return;
    }
    // Queued before the test below, so a call made during a running check is served by that check
    // instead of being lost.
    if (then) waiting_.push_back(std::move(then));
    if (isInitializing) return;
    // Set before the check starts, because finishInitialization ignores results while this is
    // false, including one delivered immediately.
    isInitializing = true;
    try {
        if (!engine::hasHost()) throw std::runtime_error("no game is running");
        platform::Analytics::checkDependencies(engine::host().http(), [](platform::Analytics::Status status) {
            if (status != platform::Analytics::Status::usable)
                analyticsLog.info("analytics service not usable: {}", platform::Analytics::name(status));
            finishInitialization(status == platform::Analytics::Status::usable);
        });
    } catch (const std::exception& e) {
        analyticsLog.error("analytics initialisation failed: {}", e.what());
        // A failed start ends the same way as a bad status: the queue is emptied and a later call
        // can try again.
        finishInitialization(false);
    }
}

void AnalyticsHelper::finishInitialization(bool usable) {
    // Drops a result that arrives when no attempt is running, such as a second one or one arriving
    // after reset().
    if (!isInitializing) return;
    isAnalyticsInitialized = usable;
    isInitializing = false;
    if (usable) analyticsLog.debug("analytics service initialised");
    // In call order; a call made by one of them waits for nothing now, or starts a new attempt.
    auto calls = std::move(waiting_);
    // The calls now sit in a local list, so one that queues another cannot disturb the loop. The
    // clear is there because a moved-from vector has no guaranteed contents.
    waiting_.clear();
    for (auto& call : calls) {
        // Caught per call, so one failing report does not keep the rest from running.
        try {
            call();
        } catch (const std::exception& e) {
            analyticsLog.error("an analytics report failed: {}", e.what());
        }
    }
}

// Queued calls also run after a failed check, so the flag is tested again here; the report is then
// dropped, not kept for a later attempt.
void AnalyticsHelper::whenUsable(std::function<void()> report) {
    EnsureAnalyticsInitialized([report = std::move(report)] {
        if (isAnalyticsInitialized && engine::hasHost()) report();
    });
}

void AnalyticsHelper::TrackGameStart() {
    if (!gateOpen()) return;
    whenUsable([] {
        // Taken when the report runs, so time spent waiting for the check is not part of the
        // session.
        sessionStartTime = platform::clock().nowUtc();
        logEvent("game_start");
        analyticsLog.debug("game start");
        // The service is ready by now, so this runs at once and daily_sessions follows game_start.
        TrackDailySession();
    });
}

void AnalyticsHelper::TrackDailySession() {
    if (!gateOpen()) return;
    whenUsable([] {
        std::string today = todayUtc();
        std::int64_t count = prefs().getInt(SESSION_COUNT_KEY, 0);
        // The day is the UTC date. A third start on one day gives 3; the first start on the next
        // day stores the new date and goes back to 1.
        if (prefs().getString(LAST_SESSION_DATE_KEY, "") != today) {
            prefs().setString(LAST_SESSION_DATE_KEY, today);
            count = 1;
        } else {
            ++count;
        }
        prefs().setInt(SESSION_COUNT_KEY, count);
        // Flushed before the event is sent, so a failure in sending does not undo the count.
        prefs().flush();
        logEvent("daily_sessions", {{"date", today}, {"session_count", count}});
        analyticsLog.debug("daily session {} of {}", count, today);
    });
}

void AnalyticsHelper::TrackGameEnd() {
    if (!gateOpen()) return;
    whenUsable([] {
        logEvent("game_end");
        // Without a start that reached the service there is no length to tell.
        if (sessionStartTime == 0) return;
        // Subtracting before converting keeps precision, since a float holds only about seven
        // digits.
        float seconds =
            float(platform::clock().nowUtc() - sessionStartTime) / float(platform::ticks::perSecond);
        logEvent("session_duration", {{"duration_seconds", seconds}});
        analyticsLog.debug("session of {} s", seconds);
    });
}

void AnalyticsHelper::TrackCheckpoint(const std::string& name) {
    if (!gateOpen()) return;
    whenUsable([name] {
        logEvent("game_checkpoint", {{"checkpoint_name", name}});
        analyticsLog.debug("checkpoint {}", name);
    });
}

void AnalyticsHelper::TrackCustomEvent(const std::string& kind, const std::string& name,
                                       const std::string& value) {
    // Logged before the gate is tested, so a closed gate still leaves a trace.
    analyticsLog.debug("{} {}", gateKey, engine::hasHost() ? prefs().getInt(gateKey) : 0);
    if (!gateOpen()) return;
    // The numbered lines trace a custom event's way through the initialisation.
    analyticsLog.debug("TrackCustomEvent_0");
    // Does not use whenUsable, so that the trace tells the cases apart: ending at 0 means the
    // check has not finished, ending at 1 means the service or the host was not available.
    EnsureAnalyticsInitialized([kind, name, value] {
        analyticsLog.debug("TrackCustomEvent_1");
        if (!isAnalyticsInitialized || !engine::hasHost()) return;
        analyticsLog.debug("TrackCustomEvent_2");
        // Here kind is the event's name, while name becomes the key of its single parameter.
        logEvent(kind, {{name, value}});
        analyticsLog.debug("TrackCustomEvent_3");
        analyticsLog.debug("{}: {} = {}", kind, name, value);
        analyticsLog.debug("TrackCustomEvent_4");
    });
}

void AnalyticsHelper::reset() {
    isAnalyticsInitialized = false;
    isInitializing = false;
    sessionStartTime = 0;
    // Waiting reports are discarded without being run.
    waiting_.clear();
}
