#pragma once
/// AnalyticsHelper: reports a few events (game start and end, daily sessions, the tutorial) to the
/// hosted analytics service, and only for players whose "NewUser180325" is 1 (the tutorial sets it).
/// For everyone else every operation returns at once. This build has no analytics service, so an
/// initialisation ends with the service unusable and leaves one debug line in the log.

#include <string>

/// AnalyticsHelper: the gate and initialisation of the analytics reports.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    /// The store's integer that lets a player's events be reported when it is 1.
    static constexpr const char* gateKey = "NewUser180325";

    inline static bool isAnalyticsInitialized = false; ///< the service reported itself usable
    inline static bool isInitializing = false;         ///< an initialisation is under way

    /// Makes sure the service is initialised, for a player behind the gate.
    static void Init();
    /// One initialisation attempt, unless the service is usable or an attempt is under way.
    static void EnsureAnalyticsInitialized();
    /// Records the start of a game, for a player behind the gate.
    static void TrackGameStart();
    /// Records the end of a game (the window left), for a player behind the gate.
    static void TrackGameEnd();
    /// Records an event of the game's own: its kind, the name of its value and the value.
    static void TrackCustomEvent(const std::string& kind, const std::string& name, const std::string& value);
    /// Whether this player's events are reported.
    static bool gateOpen();
};
