/*
 * Checks calendar arithmetic, the saved form of a date, and a clock that tests can set and advance
 * by hand.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

using namespace platform;

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(leapDay.AddSeconds(2), DateTime(2024, 3, 1));
    EXPECT_EQ(leapDay.Format("%a, %d %b %Y %T"), "Thu, 29 Feb 2024 23:59:58");
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58", "%Y-%m-%dT%T"), leapDay);
    EXPECT_FALSE(DateTime::Parse("2024-02-29 and more", "%Y-%m-%d"));
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // A step far beyond the calendar's start stops at the earliest date instead of overflowing.
    EXPECT_EQ(DateTime().AddDays(-1e30), DateTime());
}

TEST(DateTime, SavedFormHoldsALocalDateAsUtc) {
    UseTimeZone("Asia/Tokyo");
    const DateTime local(2026, 3, 3, 9, 0, 0, DateKind::Local);
    // Tokyo is nine hours ahead, so 9:00 there is midnight in UTC. The top bit marks the date as
    // local.
    EXPECT_EQ(local.ToBinary(), DateTime(2026, 3, 3).Ticks() | INT64_MIN);
    for (const DateTime date :
         {local, local.ToUniversalTime(), DateTime(2026, 3, 3), DateTime(0, DateKind::Local)}) {
        const DateTime read = DateTime::FromBinaryText(date.ToBinaryText()).value();
        EXPECT_EQ(read, date);
        EXPECT_EQ(read.Kind(), date.Kind());
    }
    // The last number fits in 64 bits and is refused all the same; the one before it does not fit.
    for (const char* garbage : {"", "soon", "12x", "99999999999999999999", "4611686018427387903"}) {
        EXPECT_FALSE(DateTime::FromBinaryText(garbage)) << garbage;
    }
}

TEST(Clock, ALongDayIsStillOneCalendarDay) {
    UseTimeZone("Europe/Berlin");
    Clock::UseVirtualTime();
    Clock::Set(DateTime(2026, 10, 25));
    const DateTime midnight = Clock::Now();
    // Clocks in Berlin go back an hour on this day, so 24.5 hours after midnight they show 23:30.
    Clock::Advance(24.5 * 3600);
    EXPECT_EQ(Clock::Today(), midnight);
    EXPECT_EQ(Clock::Now() - midnight, TimeSpan::FromSeconds(23.5 * 3600));

    Clock::Set(DateTime(2020, 1, 1));
    // Setting the date leaves the monotonic time alone; only the advance counts.
    EXPECT_DOUBLE_EQ(Clock::Monotonic(), 24.5 * 3600);
}
