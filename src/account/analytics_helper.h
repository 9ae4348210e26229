#pragma once
/// AnalyticsHelper: reports a few events (game start and end, daily sessions, the tutorial) to the
/// hosted analytics service, and only for players whose "NewUser180325" is 1 (the tutorial sets it).
/// For everyone else every operation returns at once. Each operation first makes sure the service is
/// initialised; one made while an initialisation runs waits for it, and all go on in call order once
/// it ends. When the initialisation fails their events are lost, and the next call tries again.

#include "platform/clock.h"

#include <functional>
#include <string>
#include <vector>

/// AnalyticsHelper: the gate and initialisation of the analytics reports.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    /// The store's integer that lets a player's events be reported when it is 1.
    static constexpr const char* gateKey = "NewUser180325";
    static constexpr const char* SESSION_COUNT_KEY = "session_count";
    static constexpr const char* LAST_SESSION_DATE_KEY = "last_session_date";

    inline static bool isAnalyticsInitialized = false; ///< the service reported itself usable
    inline static bool isInitializing = false;         ///< an initialisation is under way
    /// UTC start of the session, set by the last game start that reached the service; 0 until then.
    inline static platform::Ticks sessionStartTime = 0;

    /// Makes sure the service is initialised, for a player behind the gate.
    static void Init();
    /// Calls `then` once the service is initialised, or its initialisation has failed: at once when
    /// it is usable, after the running attempt, or after a new one.
    static void EnsureAnalyticsInitialized(std::function<void()> then = {});
    /// Records the start of a game, and counts the day's session.
    static void TrackGameStart();
    /// Records the end of a game and the session's length.
    static void TrackGameEnd();
    /// Counts a session of today.
    static void TrackDailySession();
    static void TrackCheckpoint(const std::string& name);
    /// Records an event of the game's own: its kind, the name of its value and the value.
    static void TrackCustomEvent(const std::string& kind, const std::string& name, const std::string& value);
    /// Whether this player's events are reported.
    static bool gateOpen();

    /// Back to a run that has not initialised the service (for tests).
    static void reset();

private:
    /// Runs `report` once the service is initialised, if it is usable then.
    static void whenUsable(std::function<void()> report);
    static void finishInitialization(bool usable);
    inline static std::vector<std::function<void()>> waiting_;
};
