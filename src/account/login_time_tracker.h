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
    /// "notificationin": the game opened from a notification, by the kind of opening ("notification").
    static void TrackNotificationIn(const std::string& key);
};
