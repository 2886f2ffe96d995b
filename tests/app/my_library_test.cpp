#include "app/my_library.h"

#include <gtest/gtest.h>

#include "app/prefs/player_preferences.h"
#include "platform/clock.h"
#include "support/time_zone.h"

using namespace MyLibrary;
using platform::DateTime;
using platform::TimeSpan;
namespace Clock = platform::Clock;

TEST(MyLibrary, TimeKeys) {
    Clock::UseVirtualTime();
    Clock::Set(DateTime(2026, 3, 1, 12));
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

TEST(MyLibrary, ANewDayComesOnceEvenWhenItHas25Hours) {
    Clock::UseVirtualTime();
    UseTimeZone("Europe/Berlin");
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
    const std::pair<std::string, const char*> cases[] = {
        {SecondsToStringHHMMSS(93784), "26:03:04"},
        {ToString(93784), "1:02:03:04"},
        {ToString(7203), "2:00:03"},
        {ToString(59.9), "0:00:59"},
        {SecondsToFullString(93784), "1d 2h 3m "},
        {SecondsToFullString(3600), "1h 0s "},
        {SecondsToFullString(86400, true), "1d 0s "},
        {SecondsToFullString(86460), "1d 0h 1m "},
        {GetStringTimeSpanNoChar(span(43197)), "11:59:57"},
        {GetStringTimeSpanNoChar(span(86400)), "1:00:00:00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(MyLibrary, Versions) {
    EXPECT_EQ(VersionCompare("1.2.10", "1.2.9"), 1);
    EXPECT_EQ(VersionCompare("1.02", "1.2.0"), 0);
    EXPECT_EQ(VersionCompare("2", "10"), -1);
    EXPECT_EQ(VersionCompare("4294967297", "1"), 0);  // wraps
}

TEST(MyLibrary, WeightedPick) {
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 8000; ++draw) ++counts[GetRandomIndex(std::array{1.f, 0.f, 3.f})];
    EXPECT_NEAR(counts[0], 2000, 150);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(GetRandomIndex({}), 0);
}
