#pragma once
/// LoginTimeTracker: the catalogue of the game's own events for the web service. Each operation
/// builds its payload (the event's own field within the shared context) and records it in the event
/// queue. The component, which lives for the whole run, also records a "heartbeat" every ten seconds
/// while the game is in the foreground, carrying the start of that foreground stretch, and tells the
/// analytics service when a game starts and ends (focus gained and lost).

#include "engine/scene/component.h"
#include "platform/clock.h"

#include <optional>
#include <string>

class LoginTimeTracker : public engine::Component {
public:
    // Events
    /// "money": the coin balance after a change.
    static void TrackMoney();
    /// "action": a roulette action ("spinrulet", "buytokenruletx1", "buytokenruletx10").
    static void TrackAction(const std::string& key);
    /// The same, from an instance.
    void Track(const std::string& key) { TrackAction(key); }
    /// "notification": the game was opened from one of its notifications.
    static void TrackNotificationIn(const std::string& key);
    /// "items": an item bought or granted, by its ItemNumber in decimal.
    static void TrackItems(const std::string& item);
    /// "locationbought": a location bought, by the name of the object that sold it.
    static void TrackBoughtLocation(const std::string& locationname);
    /// "ad": a doubled payout or a skip asked for, by the game's name.
    static void TrackAd(const std::string& key);
    /// "adwatched": such a request granted, by the game's name and "_watched".
    static void TrackAdWatched(const std::string& key);
    /// "cloth": an outfit bought, by its OutfitNumber in decimal.
    static void TrackCloth(const std::string& cloth);
    /// "dailytask": a daily task claimed, by its key ("task_17").
    static void TrackDailyTask(const std::string& key);
    /// "achivments": an achievement claimed, by the id its entry gives.
    static void TrackAchivment(const std::string& id);
    /// "reward": a day of the daily calendar claimed, by its index ("0" … "6").
    static void TrackRewardDay(const std::string& day);

    // The heartbeat
    static constexpr float heartbeatInterval = 10;
    std::optional<engine::RoutineId> heartbeatRoutine;
    platform::Ticks sessionStartTime = 0; ///< UTC start of the current foreground stretch

    void start() override;
    void onFocus(bool focused) override;
    void onPause(bool paused) override;
    void onQuit() override;
    void StopHeartbeat();

private:
    void beginHeartbeat();
    engine::Routine SendHeartbeatLoop();
};
