/*
 * Turns moments held as 64-bit tick counts into calendar fields and text and back, and keeps the
 * game's current time. Everything calendrical rests on toCivil and fromCivil: the formatters split
 * with the first, and the date parsers check and join with the second. The clock holds a UTC
 * moment and an offset, from which the local time is summed. While it follows the system, update
 * refreshes both and conversions ask the C library for the zone's rules; once simulated, the
 * stored offset serves for every conversion.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace platform {

namespace {

constexpr Ticks daysBeforeUnix = ticks::unixEpoch / ticks::perDay; // 719162

/// Days since 0001-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from 1 March, which puts a leap day at its very end; January and
    // February therefore belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // (153 * mp + 2) / 5 gives the days before month mp, with March as 0: 31 for April, 61 for
    // May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. The sum counts from 0000-03-01, which is 719468 days
    // before 1970: 1970-01-01 itself gives 719468 - 719468 + 719162 = 719162.
    return era * 146097 + std::int64_t(doe) - 719468 + daysBeforeUnix;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    // The month indexes the table, so it must already be known to lie in 1 to 12.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

/// Reads exactly `n` digits at `at`.
std::optional<int> digits(std::string_view s, std::size_t at, std::size_t n) {
    if (at + n > s.size()) return std::nullopt;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

/// "yyyy-MM-dd" at the start of `s`, then `sep`, "HH", `timeSep`, "mm", `timeSep`, "ss" when `withTime`.
std::optional<Ticks> readDateTime(std::string_view s, bool withTime, char sep, char timeSep) {
    auto y = digits(s, 0, 4), mo = digits(s, 5, 2), d = digits(s, 8, 2);
    // Finding the day's digits proves that there are at least 10 characters, so both separators
    // can be indexed.
    if (!y || !mo || !d || s[4] != '-' || s[7] != '-') return std::nullopt;
    if (!withTime) return fromCivil(*y, *mo, *d);
    if (s.size() < 19 || s[10] != sep || s[13] != timeSep || s[16] != timeSep) return std::nullopt;
    auto h = digits(s, 11, 2), mi = digits(s, 14, 2), se = digits(s, 17, 2);
    if (!h || !mi || !se) return std::nullopt;
    return fromCivil(*y, *mo, *d, *h, *mi, *se);
}

Ticks systemUtc() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return ticks::unixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

/// The whole seconds since 1970 at `t`, rounded down (also before 1970).
std::time_t unixSeconds(Ticks t) {
    Ticks since = t - ticks::unixEpoch;
    Ticks secs = since / ticks::perSecond;
    // Division truncates towards zero: one tick before 1970 gives 0 seconds and remainder -1,
    // which must become second -1.
    return std::time_t(since % ticks::perSecond < 0 ? secs - 1 : secs);
}

/// Local time minus UTC at the moment `utc`, by the system zone's rules for that moment.
Ticks systemOffset(Ticks utc) {
    tzset(); // localtime_r need not notice a changed TZ by itself
    std::time_t secs = unixSeconds(utc);
    std::tm tm{};
    // A moment that the C library cannot convert is treated as having no offset.
    if (!localtime_r(&secs, &tm)) return 0;
    return Ticks(tm.tm_gmtoff) * ticks::perSecond;
}

/// The UTC moment of the local time `local`, by the system zone's rules for that day.
Ticks utcOfLocal(Ticks local) {
    CivilTime c = toCivil(local);
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_isdst = -1; // the zone says whether summer time is in force then
    std::time_t secs = std::mktime(&tm);
    // -1 is also the true result for the last second before 1970. A successful mktime replaces the
    // negative tm_isdst, so only one still negative means failure.
    if (secs == std::time_t(-1) && tm.tm_isdst < 0) {
        // Beyond what the C library converts: the offset of the moment nearest to it.
        return local - systemOffset(local);
    }
    // mktime works in whole seconds; the ticks below a second are put back here.
    return ticks::unixEpoch + Ticks(secs) * ticks::perSecond + c.fraction;
}

} // namespace

// Conversion ---------------------------------------------------------------------------------------

CivilTime toCivil(Ticks t) {
    t = std::clamp(t, ticks::min, ticks::max);
    const std::int64_t days = t / ticks::perDay;
    Ticks rest = t % ticks::perDay;
    // From days to a date: days since 1970-01-01 shifted to an era that begins on 1 March.
    const std::int64_t z = days - daysBeforeUnix + 719468;
    // The inverse of daysFromCivil: whole eras first, then the day within the era, the year, and
    // the month counted from March.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out so that 365 divides evenly. The last term is for the era's final
    // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula: day 30 of the March-based year gives 152 / 153 = 0, March, and day
    // 31 gives 157 / 153 = 1, April.
    const unsigned mp = (5 * doy + 2) / 153;
    CivilTime c;
    c.day = int(doy - (153 * mp + 2) / 5 + 1);
    c.month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February end the March-based year, so their calendar year is one higher.
    c.year = int(std::int64_t(yoe) + era * 400 + (c.month <= 2));
    c.hour = int(rest / ticks::perHour);
    rest %= ticks::perHour;
    c.minute = int(rest / ticks::perMinute);
    rest %= ticks::perMinute;
    c.second = int(rest / ticks::perSecond);
    c.fraction = int(rest % ticks::perSecond);
    // Day 0 was a Monday and Sunday is 0, hence the shift by one.
    c.dayOfWeek = int((days + 1) % 7);
    return c;
}

std::optional<Ticks> fromCivil(int year, int month, int day, int hour, int minute, int second, int fraction) {
    // The order matters: the month is checked before daysInMonth uses it as an index. A leap
    // second, 60, is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fraction < 0 ||
        fraction >= ticks::perSecond)
        return std::nullopt;
    return daysFromCivil(year, unsigned(month), unsigned(day)) * ticks::perDay + hour * ticks::perHour +
           minute * ticks::perMinute + second * ticks::perSecond + fraction;
}

// Text ---------------------------------------------------------------------------------------------

std::string formatDate(Ticks t) {
    CivilTime c = toCivil(t);
    return fmt::format("{:04}-{:02}-{:02}", c.year, c.month, c.day);
}

std::string formatStamp(Ticks t) {
    CivilTime c = toCivil(t);
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", c.year, c.month, c.day, c.hour, c.minute,
                       c.second);
}

std::string formatRoundTrip(Ticks t) {
    CivilTime c = toCivil(t);
    // The fraction is padded to seven digits, so 5 ticks read as .0000005 and not as half a
    // second.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", c.year, c.month, c.day, c.hour, c.minute,
                       c.second, c.fraction);
}

std::optional<Ticks> parseDate(std::string_view text) {
    // readDateTime ignores whatever follows its fields, so the exact length is what refuses
    // trailing text.
    if (text.size() != 10) return std::nullopt;
    return readDateTime(text, false, 0, 0);
}

std::optional<Ticks> parseStamp(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    return readDateTime(text, true, '_', '-');
}

std::optional<Ticks> parseRoundTrip(std::string_view text) {
    if (text.size() < 20 || text.back() != 'Z') return std::nullopt;
    auto t = readDateTime(text, true, 'T', ':');
    if (!t) return std::nullopt;
    // What lies between the seconds and the final Z: empty, or a dot with digits.
    std::string_view rest = text.substr(19, text.size() - 20);
    if (rest.empty()) return t;
    if (rest[0] != '.' || rest.size() < 2 || rest.size() > 8) return std::nullopt;
    auto f = digits(rest, 1, rest.size() - 1);
    if (!f) return std::nullopt;
    int fraction = *f;
    // Scales the digits to ticks: ".25" is read as 25 and multiplied by 10 five times, giving
    // 2500000, a quarter of a second.
    for (std::size_t n = rest.size() - 1; n < 7; ++n) fraction *= 10;
    return *t + fraction;
}

std::optional<Ticks> parseTicks(std::string_view text) {
    // ticks::max has 19 digits. A larger 19-digit number is caught below, by from_chars on
    // overflow or by the comparison.
    if (text.empty() || text.size() > 19) return std::nullopt;
    Ticks v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end must be the text's end. It
    // also accepts a minus sign, and "-0" would otherwise pass as 0.
    if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-' || v > ticks::max)
        return std::nullopt;
    return v;
}

std::optional<Ticks> parseTime(std::string_view text) {
    // No text fits two of these forms, so their order does not affect the result. The ticks are
    // returned as written, without a shift between UTC and local time.
    for (auto parse : {parseTicks, parseDate, parseStamp, parseRoundTrip})
        if (auto t = parse(text)) return t;
    return std::nullopt;
}

// The clock ----------------------------------------------------------------------------------------

Clock::Clock() { update(); }

void Clock::update() {
    // This keeps a simulated clock still from frame to frame.
    if (simulated_) return;
    utc_ = systemUtc();
    offset_ = systemOffset(utc_);
}

Ticks Clock::toUtc(Ticks local) const {
    Ticks utc = simulated_ ? local - offset_ : utcOfLocal(local);
    return std::clamp(utc, ticks::min, ticks::max);
}

Ticks Clock::toLocal(Ticks utc) const {
    Ticks local = utc + (simulated_ ? offset_ : systemOffset(utc));
    return std::clamp(local, ticks::min, ticks::max);
}

void Clock::simulate(Ticks local, int utcOffsetMinutes) {
    simulated_ = true;
    offset_ = Ticks(utcOffsetMinutes) * ticks::perMinute;
    // Local noon with an offset of 120 minutes is stored as 10:00 UTC.
    utc_ = local - offset_;
}

void Clock::advance(Ticks by) {
    // The offset stays as last read, even if the move crosses a change of summer time.
    simulated_ = true;
    utc_ = std::clamp(utc_ + by, ticks::min, ticks::max);
}

void Clock::useSystemTime() {
    // Must be cleared first, since update does nothing while it is set.
    simulated_ = false;
    update();
}

Clock& clock() {
    static Clock c;
    return c;
}

} // namespace platform
