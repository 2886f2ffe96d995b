/*
 * Checks the helpers for saved times, durations, versions, numerals, sorting and weighted choice,
 * largely through tables of input and expected result. The time tests run on a clock they set
 * themselves, and their stamps live in the player preferences under a key, so each step builds on
 * what the one before has saved. The remaining tests keep nothing between calls.
 */
#include "app/my_library.h"

#include <gtest/gtest.h>

#include "app/prefs/player_preferences.h"
#include "engine/core/random.h"
#include "platform/clock.h"
#include "support/time_zone.h"

using namespace MyLibrary;
using platform::DateTime;
using platform::TimeSpan;
namespace Clock = platform::Clock;

TEST(MyLibrary, TimeKeys) {
    Clock::UseVirtualTime();
    Clock::Set(DateTime(2026, 3, 1, 12));
    // Text that is not wholly a number that fits counts as unset and gives -1, including "12x" and
    // the twenty digits that overflow.
    for (const char* unset : {"Oru-TimeDefault", "", "soon", "12x", "99999999999999999999"}) {
        PlayerPreferences::SetString("T", unset);
        EXPECT_EQ(GetTotalSecondsTravelTime("T"), -1) << unset;
    }
    UpdateSystemTimeSaved("T");
    Clock::Advance(90);
    EXPECT_DOUBLE_EQ(GetTotalSecondsTravelTime("T"), 90);
    Clock::Set(Clock::Now().AddSeconds(-100));
    EXPECT_DOUBLE_EQ(GetTotalSecondsTravelTime("T"), -10) << "the clock was set back";
}

TEST(MyLibrary, StampsMoveAndReadBackOnlyWhenSet) {
    Clock::UseVirtualTime();
    UseTimeZone("Europe/Berlin");
    const DateTime noon(2026, 3, 1, 12);
    Clock::Set(noon);
    // Moving a stamp needs a stamp to move, so the key stays unset, and reading its date gives the
    // current time instead.
    UpdateSystemTimeAddSaved("T", 60);
    EXPECT_EQ(GetTotalMinutesTravelTime("T"), -1) << "an unset key stays unset";
    EXPECT_EQ(GetDateTimeSaved("T"), noon);
    UpdateSystemTimeSaved("T");
    // Moving the stamp back 5400 seconds makes it 5400 / 60 = 90 minutes old.
    UpdateSystemTimeAddSaved("T", -5400);
    EXPECT_DOUBLE_EQ(GetTotalMinutesTravelTime("T"), 90);
    EXPECT_EQ(GetDateTimeSaved("T"), noon.AddSeconds(-5400));
    SetTimeNowLocalTime("T");
    EXPECT_EQ(GetDateTimeSaved("T"), DateTime(2026, 3, 1));
}

TEST(MyLibrary, HourRangesIncludeTheirFirstHour) {
    Clock::UseVirtualTime();
    // The last hour is excluded: 16:30 is in 9 to 17 and 17:30 is not. A range that ends before it
    // starts does not run past midnight and holds its first hour alone.
    const std::tuple<int, int, int, bool> cases[] = {
        {9, 9, 17, true},  {16, 9, 17, true}, {17, 9, 17, false},
        {8, 9, 17, false}, {22, 22, 3, true}, {23, 22, 3, false},
    };
    for (const auto& [hour, hour0, hour1, isIn] : cases) {
        Clock::Set(DateTime(2026, 3, 1, hour, 30));
        EXPECT_EQ(IsInTimeRange(hour0, hour1), isIn) << hour << " in " << hour0 << "-" << hour1;
    }
}

TEST(MyLibrary, ANewDayComesOnceEvenWhenItHas25Hours) {
    Clock::UseVirtualTime();
    UseTimeZone("Europe/Berlin");
    // The rows share one saved day, so their order matters. From 0:01 to 23:30 on 25 October more
    // than 24 hours pass, as summer time ends, yet it is the same date. The visit on the 20th must
    // not overwrite the saved 25th, or the next row would count as new.
    const std::pair<DateTime, bool> visits[] = {
        {{2026, 10, 24, 23, 50}, true},  {{2026, 10, 24, 23, 59}, false},
        {{2026, 10, 25, 0, 1}, true},    {{2026, 10, 25, 23, 30}, false},
        {{2026, 10, 20, 12, 0}, false},  // the clock was set back
        {{2026, 10, 25, 23, 59}, false}, {{2026, 10, 26, 0, 0}, true},
    };
    for (const auto& [moment, isNew] : visits) {
        Clock::Set(moment);
        EXPECT_EQ(IsNewDayLocalTime("DAY"), isNew) << moment.Format("%F %R");
    }
}

TEST(MyLibrary, Durations) {
    const auto span = TimeSpan::FromSeconds;
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, which is also 26 hours or 1563
    // minutes and 4 seconds. The spaces at the start or end of some texts belong to the result.
    // MinutesToString takes seconds as well: 3725 gives 01:02:05.
    const std::pair<std::string, const char*> cases[] = {
        {SecondsToStringHHMMSS(93784), "26:03:04"},
        {ToString(93784), "1:02:03:04"},
        {ToString(7203), "2:00:03"},
        {ToString(59.9), "0:00:59"},
        {SecondsToFullString(93784), "1d 2h 3m "},
        {SecondsToFullString(3600), "1h 0s "},
        {SecondsToFullString(86400, true), "1d 0s "},
        {SecondsToFullString(86460), "1d 0h 1m "},
        {SecondsToStringMin(93784), "1d 2h 3m "},
        {SecondsToStringMin(3725), "1h 2m "},
        {SecondsToStringMin(59), ""},
        {GetFullTimeStringNoChar(93784), "1:02:03:04"},
        {GetFullTimeStringNoChar(86405), "1:00:00:05"},
        {GetFullTimeStringNoChar(3725), "1:02:05"},
        {GetFullTimeStringNoChar(65), "1:05"},
        {GetFullTimeStringNoChar(0), "0"},
        {SecondsToString(93784), "1563:04"},
        {SecondsToString(5), "00:05"},
        {MinutesToString(93784), "26:03:04"},
        {MinutesToString(3725), "01:02:05"},
        {GetStringTimeSpan(span(93784), -1), "1d 2h 3m 4s"},
        {GetStringTimeSpan(span(3605), -1), " 1h 5s"},
        {GetStringTimeSpan(span(93784), 3), "1d 02h 03m"},
        {GetStringTimeSpan(span(93784), 0), "1d 02h"},
        {GetStringTimeSpan(span(3725), 3), "01h 02m 05s"},
        {GetStringTimeSpan(span(3725), 2), "01h 02m"},
        {GetStringTimeSpanNoChar(span(43197)), "11:59:57"},
        {GetStringTimeSpanNoChar(span(86400)), "1:00:00:00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(MyLibrary, Versions) {
    // Parts are compared as numbers, so 10 beats 9, and a missing part counts as zero, which makes
    // 1.02 equal to 1.2.0.
    EXPECT_EQ(VersionCompare("1.2.10", "1.2.9"), 1);
    EXPECT_EQ(VersionCompare("1.02", "1.2.0"), 0);
    EXPECT_EQ(VersionCompare("2", "10"), -1);
    EXPECT_EQ(VersionCompare("4294967297", "1"), 0);  // wraps
}

TEST(MyLibrary, RomanNumerals) {
    // Zero has an empty numeral, while numbers below 0 or above 3999 have none at all.
    const std::pair<int, std::optional<std::string>> cases[] = {
        {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"},  {4, "IV"},          {1, "I"},
        {0, ""},           {4000, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [number, roman] : cases) EXPECT_EQ(ToRoman(number), roman) << number;
}

TEST(MyLibrary, QuickSortSortsOnlyItsRange) {
    const std::tuple<std::vector<int>, int, int, std::vector<int>> cases[] = {
        {{5, 3, 9, 1, 7}, 0, 4, {1, 3, 5, 7, 9}},
        {{9, 8, 7, 6, 5, 4}, 1, 4, {9, 5, 6, 7, 8, 4}},
        {{2, 2, 1, 2, 1}, 0, 4, {1, 1, 2, 2, 2}},
        {{3, 1}, 1, 1, {3, 1}},
    };
    // The row is copied because the sort works in place and the table is const. Both bounds are
    // inclusive: from 1 to 4 the values 8, 7, 6, 5 are sorted and the 9 and 4 around them stay.
    for (auto [datas, l, r, sorted] : cases) {
        QuickSort(datas, l, r);
        EXPECT_EQ(datas, sorted);
    }
    // 500 values from about a hundred different ones are bound to repeat, which tests the sort on
    // many equal items.
    std::vector<int> many(500);
    for (int& value : many) value = gameRandom.Range(-50, 50);
    QuickSort(many, 0, static_cast<int>(many.size()) - 1);
    EXPECT_TRUE(std::ranges::is_sorted(many));
}

TEST(MyLibrary, WeightedPick) {
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 8000; ++draw) ++counts[GetRandomIndex(std::array{1.f, 0.f, 3.f})];
    // A weight of 1 out of 4 should win 8000 / 4 = 2000 draws. The spread is about 39, so 150
    // leaves room for chance. A weight of zero must never win, and an empty list gives index 0.
    EXPECT_NEAR(counts[0], 2000, 150);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(GetRandomIndex({}), 0);
}
