#pragma once
/// The time of day for the game's calendar (daily gifts, seasons, the garden growing): ticks of 100 ns
/// since 0001-01-01 00:00, local time unless a name says UTC. The clock is read once a frame, so every
/// component sees the same "now" during that frame, and it can be simulated (set to a chosen local time
/// and moved on by hand) for playtests.
///
/// Dates are in the Gregorian calendar from 0001-01-01 to 9999-12-31. Nothing here depends on the
/// process locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Ticks = std::int64_t;

namespace ticks {
inline constexpr Ticks perSecond = 10'000'000;
inline constexpr Ticks perMinute = 60 * perSecond;
inline constexpr Ticks perHour = 60 * perMinute;
inline constexpr Ticks perDay = 24 * perHour;
inline constexpr Ticks min = 0;                        ///< 0001-01-01 00:00:00
inline constexpr Ticks max = 3155378975999999999;      ///< 9999-12-31 23:59:59.9999999
inline constexpr Ticks unixEpoch = 621355968000000000; ///< 1970-01-01 00:00:00
} // namespace ticks

/// A moment split into the calendar's fields.
struct CivilTime {
    int year = 1;
    int month = 1; ///< 1 … 12
    int day = 1;   ///< 1 … 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;  ///< 0 … 9 999 999, in ticks
    int dayOfWeek = 1; ///< 0 Sunday … 6 Saturday (0001-01-01 was a Monday)
    bool operator==(const CivilTime&) const = default;
};

// Conversion
/// The fields of `t`, which is first brought into [ticks::min, ticks::max].
CivilTime toCivil(Ticks t);
/// The ticks of a date and time; nullopt when a field is out of range (a 30 February, a 25th hour).
std::optional<Ticks> fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               int fraction = 0);
/// The midnight that begins the day of `t`.
inline Ticks startOfDay(Ticks t) { return t - t % ticks::perDay; }
/// The midnight after `t` (one day after `t` when `t` is itself a midnight).
inline Ticks nextMidnight(Ticks t) { return startOfDay(t) + ticks::perDay; }

// Text
std::string formatDate(Ticks t);      ///< "2026-12-26"
std::string formatStamp(Ticks t);     ///< "2026-12-26_09-05-00", for file names
std::string formatRoundTrip(Ticks t); ///< "2026-12-26T12:00:00.0000000Z": `t` is UTC
std::optional<Ticks> parseDate(std::string_view text);
std::optional<Ticks> parseStamp(std::string_view text);
/// The round-trip form; one to seven fractional digits, or none. The ticks are UTC.
std::optional<Ticks> parseRoundTrip(std::string_view text);
/// Decimal ticks, as stored by older saves and by servers: digits only, within the calendar.
std::optional<Ticks> parseTicks(std::string_view text);
/// Any of the forms above; nullopt when the text is none of them.
std::optional<Ticks> parseTime(std::string_view text);

/// The time now, the system's or a simulated one.
class Clock {
public:
    Clock(); ///< the system's time and time zone, read now

    /// Reads the time for the frame that begins; the engine calls it once a frame.
    void update();

    // Now (as read by the last update)
    Ticks nowLocal() const { return utc_ + offset_; }
    Ticks nowUtc() const { return utc_; }
    Ticks todayLocal() const { return startOfDay(nowLocal()); }
    Ticks nextLocalMidnight() const { return nextMidnight(nowLocal()); }
    /// Local time minus UTC now, in ticks (time zone and summer time).
    Ticks utcOffset() const { return offset_; }

    // Converting (by the zone's rules at the moment converted, so a time past a change to or from
    // summer time gets that season's offset; the system zone follows TZ. A simulated clock keeps the
    // one offset it was given.)
    /// The UTC moment of the local time `local`. A local time that a change to summer time skips is
    /// taken by the offset before the change; one that the change back repeats, by either.
    Ticks toUtc(Ticks local) const;
    /// The local time at the UTC moment `utc`, brought into [ticks::min, ticks::max].
    Ticks toLocal(Ticks utc) const;

    // Simulation
    /// From now on the clock shows `local`, with local time `utcOffsetMinutes` ahead of UTC, and
    /// stands still until moved.
    void simulate(Ticks local, int utcOffsetMinutes = 0);
    /// Moves the clock on by `by` (26 hours: `26 * ticks::perHour`); a clock that follows the system
    /// becomes a simulated one that starts from the system's time.
    void advance(Ticks by);
    void useSystemTime();
    bool simulated() const { return simulated_; }

private:
    Ticks utc_ = 0;
    Ticks offset_ = 0;
    bool simulated_ = false;
};

/// The game's clock, shared by everything that asks the time.
Clock& clock();

} // namespace platform
