/*
 * Turns a number of ticks into a short two-part text, with translated units and a separator that
 * alternates between calls to next().
 */
#include "minigames/countdown.h"

#include "shell/localized_text.h"

namespace minigames {

namespace {

std::string translatedOrEmpty(shell::LocalizedText& translator, const std::string& key) {
    try {
        // A failed lookup costs only the unit word; the numbers are still shown.
        return translator.Text(key);
    } catch (const std::exception&) {
        return {};
    }
}

/// A leading "0" below 10.
std::string padded(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

CountdownUnits CountdownUnits::translated(shell::LocalizedText& translator) {
    return {translatedOrEmpty(translator, "HoursWait"), translatedOrEmpty(translator, "MinutsWait"),
            translatedOrEmpty(translator, "SecondsWait")};
}

std::string countdownText(platform::Ticks left, const std::string& separator, const CountdownUnits& units) {
    if (left < 0) left = 0;
    // Whole seconds only, the rest is cut off: 59.9 seconds count as 59. For 3725 seconds the
    // parts are 1 hour, 2 minutes and 5 seconds, and the text gives "01" and "02".
    long long totalSeconds = left / platform::ticks::perSecond;
    long long hours = totalSeconds / 3600 % 24;
    long long minutes = totalSeconds / 60 % 60;
    long long seconds = totalSeconds % 60;
    if (hours >= 1)
        return "0" + std::to_string(hours) + units.hours + separator + padded(minutes) + units.minutes;
    return padded(minutes) + units.minutes + separator + padded(seconds) + units.seconds;
}

std::string Countdown::next(platform::Ticks left, const CountdownUnits& units) {
    std::string separator = checkdoublepoint ? ":" : " ";
    checkdoublepoint = !checkdoublepoint;
    return countdownText(left, separator, units);
}

} // namespace minigames
