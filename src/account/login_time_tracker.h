#pragma once
/// LoginTimeTracker: the catalogue of the game's own analytics events. Until the event queue is in
/// place, each event is written to the log at debug level and goes no further.

#include <string>

class LoginTimeTracker {
public:
    // Events
    /// "money": the coin balance after a change.
    static void TrackMoney();
    /// "items": an item bought or granted, by its ItemNumber in decimal.
    static void TrackItems(const std::string& item);
    /// "locationbought": a location bought, by the name of the object that sold it.
    static void TrackBoughtLocation(const std::string& locationname);
    /// "achivments": an achievement claimed, by the id its entry gives.
    static void TrackAchivment(const std::string& id);
    /// "reward": a day of the daily calendar claimed, by its index ("0" … "6").
    static void TrackRewardDay(const std::string& day);
};
