#pragma once
/// The countdown of a waiting time as the signs and the event gate show it: from one hour on the hours
/// and minutes ("02h:05m"), below it the minutes and seconds ("09m:05s"). The separator blinks: it is
/// ":" and " " on alternate refreshes.

#include "platform/clock.h"

#include <string>

namespace shell {
class LocalizedText;
}

namespace minigames {

/// The translated unit words that follow each number.
struct CountdownUnits {
    std::string hours, minutes, seconds;

    /// "HoursWait", "MinutsWait" and "SecondsWait" in the current language; a missing key leaves
    /// that unit empty.
    static CountdownUnits translated(shell::LocalizedText& translator);
};

/// The text of `left` (days are not shown) with `separator` between its two numbers. The hours always
/// carry a leading "0" (2 h shows "02", 12 h "012"); minutes and seconds carry one below 10.
std::string countdownText(platform::Ticks left, const std::string& separator, const CountdownUnits& units);

/// A countdown whose separator blinks: each refresh uses the other one, ":" first.
struct Countdown {
    bool checkdoublepoint = true; ///< the next refresh uses ":"

    /// The text of `left` for this refresh; flips the separator for the next.
    std::string next(platform::Ticks left, const CountdownUnits& units);
};

} // namespace minigames
