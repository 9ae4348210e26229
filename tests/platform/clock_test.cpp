// Calendar arithmetic at its edges, the text forms and their parsing, the simulated clock, and the
// conversions between local time and UTC by the zone's rules.
#include "platform/clock.h"

#include "support/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace platform;

// Every row goes both ways. fromCivil gives the ticks, compared where they are known, and toCivil
// must then give back each field plus the weekday, which fromCivil was never told.
TEST(PlatformClock, CivilDatesAtTheEdgesOfTheCalendar) {
    struct Case {
        int y, m, d, h, mi, s, fraction;
        Ticks ticks; ///< -1: not known by heart, only round-tripped
        int weekday; ///< 0 Sunday
    };
    // Year 1 has 365 days, so its last tick is 365 days less one. 365 is 52 weeks and a day, which
    // is why 1 January and 31 December of that year are both Mondays.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1},
        {1, 12, 31, 23, 59, 59, 9999999, 365 * ticks::perDay - 1, 1},
        {1970, 1, 1, 0, 0, 0, 0, ticks::unixEpoch, 4},
        {2000, 2, 29, 12, 0, 0, 0, -1, 2},
        {2024, 2, 29, 0, 0, 0, 0, -1, 4},
        {2024, 3, 1, 0, 0, 0, 0, -1, 5},
        {2026, 12, 26, 12, 0, 0, 0, -1, 6},
        {9999, 12, 31, 23, 59, 59, 9999999, ticks::max, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", c.y, c.m, c.d));
        auto t = fromCivil(c.y, c.m, c.d, c.h, c.mi, c.s, c.fraction);
        // An assertion, not an expectation, because the lines below dereference the result.
        ASSERT_TRUE(t);
        if (c.ticks >= 0) {
            EXPECT_EQ(*t, c.ticks);
        }
        EXPECT_EQ(toCivil(*t), (CivilTime{c.y, c.m, c.d, c.h, c.mi, c.s, c.fraction, c.weekday}));
    }
    // Days that do not exist.
    EXPECT_FALSE(fromCivil(1900, 2, 29));
    // 1900 above fails by the century rule, 2023 because it does not divide by four.
    EXPECT_FALSE(fromCivil(2023, 2, 29));
    EXPECT_FALSE(fromCivil(2026, 4, 31));
    // The day before the first and, on the next line, the day after the last. fromCivil refuses
    // both, where toCivil further down clamps instead.
    EXPECT_FALSE(fromCivil(0, 12, 31));
    EXPECT_FALSE(fromCivil(10000, 1, 1));
    // Hour 24 is not read as midnight of the next day.
    EXPECT_FALSE(fromCivil(2026, 1, 1, 24));
    // Out of range ticks are brought to the ends.
    EXPECT_EQ(toCivil(-5).year, 1);
    EXPECT_EQ(toCivil(ticks::max + 5).year, 9999);
}

// Walks all 3,652,059 days. The checks in the loop are assertions, so the first broken day ends
// the test instead of filling the output with every day after it.
TEST(PlatformClock, EveryDayOfTheCalendarFollowsTheOneBefore) {
    // Day 0 is taken here and the loop starts at day 1, so there is a day before to compare with
    // from the first turn.
    CivilTime prev = toCivil(0);
    int leapDays = 0;
    for (Ticks t = ticks::perDay; t <= ticks::max; t += ticks::perDay) {
        CivilTime c = toCivil(t);
        bool nextDay = c.year == prev.year && c.month == prev.month && c.day == prev.day + 1;
        // This does not ask whether the month before had run its full length. A leap year going
        // from 28 February straight to 1 March would pass here, and is caught by the leap day
        // count at the end.
        bool nextMonth = c.year == prev.year && c.month == prev.month + 1 && c.day == 1;
        bool nextYear =
            c.year == prev.year + 1 && c.month == 1 && c.day == 1 && prev.month == 12 && prev.day == 31;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << formatDate(t);
        // The remainder wraps Saturday to Sunday: (6 + 1) % 7 is 0.
        ASSERT_EQ(c.dayOfWeek, (prev.dayOfWeek + 1) % 7);
        // t is a whole number of days, so a date without a time of day must give exactly t back.
        ASSERT_EQ(fromCivil(c.year, c.month, c.day), t);
        if (c.month == 2 && c.day == 29) ++leapDays;
        prev = c;
    }
    // With whole-number division that is 2499 - 99 + 24.
    EXPECT_EQ(leapDays, 2424); // 9999/4 - 9999/100 + 9999/400
}

TEST(PlatformClock, TextFormsRoundTripAndBadTextIsRefused) {
    // Hour, minute and second are single digits, so the forms below also show the padding with
    // zeros. The fraction counts ticks, ten million to the second.
    Ticks t = *fromCivil(2026, 12, 26, 9, 5, 7, 1234567);
    EXPECT_EQ(formatDate(t), "2026-12-26");
    EXPECT_EQ(formatStamp(t), "2026-12-26_09-05-07");
    EXPECT_EQ(formatRoundTrip(t), "2026-12-26T09:05:07.1234567Z");
    EXPECT_EQ(formatRoundTrip(*fromCivil(2026, 12, 26, 12)), "2026-12-26T12:00:00.0000000Z");
    EXPECT_EQ(formatRoundTrip(0), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(formatRoundTrip(ticks::max), "9999-12-31T23:59:59.9999999Z");

    EXPECT_EQ(parseRoundTrip(formatRoundTrip(t)), t);
    // A stamp carries no fraction, so what comes back is the start of the second: t less its
    // 1234567 ticks.
    EXPECT_EQ(parseStamp(formatStamp(t)), t - t % ticks::perSecond);
    EXPECT_EQ(parseDate(formatDate(t)), startOfDay(t));
    // The digits after the point are a decimal fraction, not a count of ticks: ".5" is half a
    // second, 5000000 ticks, and not 5.
    EXPECT_EQ(parseRoundTrip("2026-12-26T09:05:07.5Z"), t - 1234567 + 5000000);
    EXPECT_EQ(parseRoundTrip("2026-12-26T09:05:07Z"), t - 1234567);
    // parseTime accepts each of the forms above and also a bare number of ticks, telling them
    // apart by the text alone.
    EXPECT_EQ(parseTime(std::to_string(t)), t);
    EXPECT_EQ(parseTime("0"), 0);
    EXPECT_EQ(parseTime("2026-12-26"), startOfDay(t));
    EXPECT_EQ(parseTime("2026-12-26_09-05-07"), t - 1234567);
    EXPECT_EQ(parseTime("2026-12-26T09:05:07.1234567Z"), t);

    // The two long numbers fail for different reasons: twenty nines do not fit in 64 bits, while
    // 3155378976000000000 fits but is one past ticks::max. The dates are either impossible days or
    // near misses of a form, such as a missing Z, eight fraction digits or the separators of
    // another form.
    for (const char* bad : {"", " 5", "5 ", "-5", "+5", "12a", "99999999999999999999", "3155378976000000000",
                            "2026-13-01", "2026-02-30", "2026-1-01", "2026/12/26", "2026-12-26T09:05:07",
                            "2026-12-26T09:05:07.Z", "2026-12-26T09:05:07.12345678Z", "2026-12-26T24:00:00Z",
                            "2026-12-26_09:05:07", "2026-12-26 09-05-07", "2026-12-26T09:05:07.1234567z"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseTime(bad));
    }
}

TEST(PlatformClock, SimulatedClockStandsStillUntilMoved) {
    Clock c;
    // The second argument is the offset from UTC in minutes, so 23:30 local is 22:30 UTC.
    c.simulate(*fromCivil(2026, 12, 26, 23, 30), 60);
    // An update must not move a simulated clock; the exact times below would show it.
    c.update();
    EXPECT_TRUE(c.simulated());
    EXPECT_EQ(c.nowLocal(), *fromCivil(2026, 12, 26, 23, 30));
    EXPECT_EQ(c.nowUtc(), *fromCivil(2026, 12, 26, 22, 30));
    EXPECT_EQ(c.todayLocal(), *fromCivil(2026, 12, 26));
    EXPECT_EQ(c.nextLocalMidnight(), *fromCivil(2026, 12, 27));
    // 26 hours from 23:30 on the 26th pass two midnights and end at 01:30 on the 28th, so the
    // local day has to move by two.
    c.advance(26 * ticks::perHour);
    EXPECT_EQ(c.nowLocal(), *fromCivil(2026, 12, 28, 1, 30));
    EXPECT_EQ(c.todayLocal(), *fromCivil(2026, 12, 28));
    // The 26th is a Saturday, so the 28th is a Monday.
    EXPECT_EQ(toCivil(c.nowLocal()).dayOfWeek, 1);
}

TEST(PlatformClock, SystemClockUsesTheSystemsTimeZone) {
    // In a POSIX zone string the offset is what is added to local time to reach UTC, so the minus
    // sign means ahead. The zone is set before the clock is made, so the clock cannot have met
    // another one.
    testing_support::TimeZone zone("XYZ-05:30"); // five and a half hours ahead of UTC
    Clock c;
    EXPECT_FALSE(c.simulated());
    EXPECT_EQ(c.utcOffset(), 5 * ticks::perHour + 30 * ticks::perMinute);
    // Exact equality needs both times to come from one reading; two readings of the running system
    // clock would differ by some ticks.
    EXPECT_EQ(c.nowLocal() - c.nowUtc(), c.utcOffset());
    Ticks unixNow = ticks::unixEpoch + Ticks(std::time(nullptr)) * ticks::perSecond;
    // std::time drops the fraction of the second, hence the two seconds of tolerance. A double
    // cannot hold every tick of a present-day date, but the rounding is some microseconds and does
    // not matter here.
    EXPECT_NEAR(double(c.nowUtc()), double(unixNow), 2.0 * ticks::perSecond);
}

TEST(PlatformClock, ConversionsTakeTheZoneRulesOfTheMomentConverted) {
    testing_support::TimeZone zone("Europe/Berlin"); // summer time from 30 March to 26 October 2025
    Clock c;
    struct Case {
        Ticks local, utc;
    };
    // Winter and summer rows stand in one table, so a clock using today's offset for every date
    // would fail some of them in any season. The last row carries a fraction, which must come
    // through both conversions untouched.
    const Case cases[] = {
        {*fromCivil(2025, 3, 29, 12), *fromCivil(2025, 3, 29, 11)},               // the day before: +1
        {*fromCivil(2025, 3, 31, 12), *fromCivil(2025, 3, 31, 10)},               // the day after: +2
        {*fromCivil(2025, 3, 30, 1, 59, 59), *fromCivil(2025, 3, 30, 0, 59, 59)}, // the last second of winter
        {*fromCivil(2025, 3, 30, 3), *fromCivil(2025, 3, 30, 1)},                 // the first of summer
        {*fromCivil(2025, 10, 27, 12), *fromCivil(2025, 10, 27, 11)},             // after the change back
        {*fromCivil(2025, 3, 18, 9, 41, 7, 1234567), *fromCivil(2025, 3, 18, 8, 41, 7, 1234567)},
    };
    for (const Case& c0 : cases) {
        SCOPED_TRACE(formatRoundTrip(c0.local));
        EXPECT_EQ(c.toUtc(c0.local), c0.utc);
        EXPECT_EQ(c.toLocal(c0.utc), c0.local);
    }
    // The hour that spring skips still names a moment within it, and the one autumn repeats either.
    Ticks skipped = c.toUtc(*fromCivil(2025, 3, 30, 2, 30));
    // 02:30 does not exist on this day. Read with the summer offset it is 00:30 UTC, with the
    // winter offset 01:30, and anything between is accepted.
    EXPECT_GE(skipped, *fromCivil(2025, 3, 30, 0, 30));
    EXPECT_LE(skipped, *fromCivil(2025, 3, 30, 1, 30));
    // 02:30 comes twice on this day, first at +2 (00:30 UTC) and an hour later at +1 (01:30 UTC).
    // The test does not prescribe which one is chosen.
    Ticks repeated = c.toUtc(*fromCivil(2025, 10, 26, 2, 30));
    EXPECT_TRUE(repeated == *fromCivil(2025, 10, 26, 0, 30) || repeated == *fromCivil(2025, 10, 26, 1, 30));
    // The edges of the calendar stay within it.
    EXPECT_EQ(c.toUtc(ticks::min), ticks::min);
    // Berlin is ahead of UTC, so toUtc would fall before the first tick and toLocal would run past
    // the last; both are held at the end they would cross.
    EXPECT_GE(c.toLocal(ticks::min), ticks::min);
    EXPECT_EQ(c.toLocal(ticks::max), ticks::max);

    // A simulated clock keeps the one offset it was given, whatever the date.
    c.simulate(*fromCivil(2025, 3, 29, 12), 60);
    // By Berlin's rules noon on 31 March is 10:00 UTC. The simulated 60 minutes make it 11:00,
    // although the zone is still set.
    EXPECT_EQ(c.toUtc(*fromCivil(2025, 3, 31, 12)), *fromCivil(2025, 3, 31, 11));
    EXPECT_EQ(c.toLocal(*fromCivil(2025, 3, 31, 11)), *fromCivil(2025, 3, 31, 12));
}
