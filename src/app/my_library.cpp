/*
 * Keeps local time stamps as text in the player preferences, and works out duration texts, version
 * order, weighted picks, Roman numerals and a sort. The stamp functions go through ReadStamp and
 * WriteStamp, so text that does not parse counts as unset for all of them, and each reader chooses
 * its own answer for that case. TimeParts splits a number of seconds for the formatters, which
 * differ in the fields they drop and in whether the largest one wraps.
 */
#include "app/my_library.h"

#include <cmath>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "app/prefs/player_preferences.h"
#include "engine/core/random.h"
#include "platform/clock.h"

using platform::DateTime;
using platform::TimeSpan;
namespace Clock = platform::Clock;

namespace MyLibrary {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 86400;

std::optional<DateTime> ReadStamp(std::string_view key) {
    return DateTime::FromBinaryText(PlayerPreferences::GetString(key));
}

void WriteStamp(std::string_view key, DateTime moment) {
    PlayerPreferences::SetString(key, moment.ToBinaryText());
}

// Casting a double that is out of int's range is undefined, so the value is first held within 2e9
// either way, which a 32-bit int can hold. NaN would pass through the clamp and is turned into 0
// instead.
int Truncated(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -2e9, 2e9));
}

// Each field is cut from the remainder of the next larger unit: 93784 leaves 7384 after one day,
// so 2 hours, then 184 after whole hours, so 3 minutes, and at last 4 seconds.
struct TimeParts {
    explicit TimeParts(double total)
        : days(Truncated(total / secondsPerDay)),
          hours(Truncated(std::fmod(total, secondsPerDay) / secondsPerHour)),
          minutes(Truncated(std::fmod(total, secondsPerHour) / secondsPerMinute)),
          seconds(Truncated(std::fmod(total, secondsPerMinute))) {}

    // The formatters unpack these by position, so a change of order would swap fields in their
    // texts.
    int days, hours, minutes, seconds;
};

std::string Field(bool isShown, fmt::format_string<int&> format, int number) {
    return isShown ? fmt::format(format, number) : "";
}

/// Takes one number off the front. The text comes from outside, so the sum may wrap.
int TakeVersionPart(std::string_view& version) {
    const size_t end = std::min(version.find('.'), version.size());
    uint32_t part = 0;
    for (const unsigned char digit : version.substr(0, end)) part = part * 10 + (digit - '0');
    version.remove_prefix(std::min(end + 1, version.size()));
    return static_cast<int>(part);
}

}  // namespace

void UpdateSystemTimeSaved(std::string_view key) { WriteStamp(key, Clock::Now()); }

void UpdateSystemTimeAddSaved(std::string_view key, double sec) {
    if (const auto stamp = ReadStamp(key)) WriteStamp(key, stamp->AddSeconds(sec));
}

void SetTimeToDay(std::string_view key) { WriteStamp(key, Clock::Today()); }

void SetTimeNowLocalTime(std::string_view key) { SetTimeToDay(key); }

DateTime GetDateTimeSaved(std::string_view key) { return ReadStamp(key).value_or(Clock::Now()); }

double GetTotalSecondsTravelTime(std::string_view key) {
    const auto stamp = ReadStamp(key);
    return stamp ? (Clock::Now() - *stamp).TotalSeconds() : -1;
}

double GetTotalMinutesTravelTime(std::string_view key) {
    const auto stamp = ReadStamp(key);
    return stamp ? (Clock::Now() - *stamp).TotalMinutes() : -1;
}

bool IsNewDayLocalTime(std::string_view key) {
    // By date and not by elapsed time: where summer time skips midnight, a day's stamp is 01:00.
    const auto stamp = ReadStamp(key);
    // A stamp from a later date, left when the clock was set back, also counts as not new. An
    // unset key falls through, is stamped and answers true.
    if (stamp && Clock::Today() <= stamp->Date()) return false;
    SetTimeToDay(key);
    return true;
}

TimeSpan GetDailyTimeSpanToReset() {
    const DateTime now = Clock::Now();
    return now.Date().AddDays(1) - now;
}

bool IsInTimeRange(int hour0, int hour1) {
    const int hour = Clock::Now().Hour();
    return hour == hour0 || (hour > hour0 && hour < hour1);
}

std::string NowText() { return Clock::Now().ToBinaryText(); }

std::string SecondsToStringHHMMSS(double seconds) {
    const TimeParts parts(seconds);
    return fmt::format("{:02}:{:02}:{:02}", Truncated(seconds / secondsPerHour), parts.minutes,
                       parts.seconds);
}

// A clock's reading: only the leading number goes without its zero, and days only from one on.
std::string ToString(double seconds) {
    const auto [d, h, m, s] = TimeParts(seconds);
    return d >= 1 ? fmt::format("{}:{:02}:{:02}:{:02}", d, h, m, s)
                  : fmt::format("{}:{:02}:{:02}", h, m, s);
}

std::string SecondsToFullString(double seconds, bool fullStrings) {
    const auto [d, h, m, s] = TimeParts(seconds);
    // Zero hours or minutes appear only between a larger field and something smaller: 86405 gives
    // "1d 0h 0m " and 86400 just "1d ". Without `fullStrings` the seconds depend on the days
    // alone, so 3600 gives "1h 0s ".
    return Field(d >= 1, "{}d ", d) + Field((h || m || s) && (d || h), "{}h ", h) +
           Field((m || s) && (d || h || m), "{}m ", m) + Field(d == 0 || fullStrings, "{}s ", s);
}

std::string SecondsToStringMin(double seconds) {
    const auto [d, h, m, s] = TimeParts(seconds);
    return Field(d >= 1, "{}d ", d) + Field(h >= 1, "{}h ", h) + Field(m >= 1, "{}m ", m);
}

// Each field keeps its zero once a larger one stands before it.
std::string GetFullTimeStringNoChar(double seconds) {
    const auto [d, h, m, s] = TimeParts(seconds);
    if (d >= 1) return fmt::format("{}:{:02}:{:02}:{:02}", d, h, m, s);
    if (h != 0) return fmt::format("{}:{:02}:{:02}", h, m, s);
    return m != 0 ? fmt::format("{}:{:02}", m, s) : std::to_string(s);
}

std::string SecondsToString(double seconds) {
    return fmt::format("{:02}:{:02}", Truncated(seconds / secondsPerMinute),
                       TimeParts(seconds).seconds);
}

std::string MinutesToString(int totalSeconds) {
    return fmt::format("{:02}:{:02}:{:02}", totalSeconds / secondsPerHour,
                       totalSeconds % secondsPerHour / secondsPerMinute,
                       totalSeconds % secondsPerMinute);
}

std::string GetStringTimeSpan(TimeSpan ts, int _numberFormat) {
    const int d = ts.Days(), h = ts.Hours(), m = ts.Minutes(), s = ts.Seconds();
    if (_numberFormat == -1) {
        return Field(d > 0, "{}d", d) + Field(h > 0, " {}h", h) + Field(m > 0, " {}m", m) +
               Field(s > 0, " {}s", s);
    }
    const bool isThree = _numberFormat == 3;
    if (ts.TotalDays() >= 1) return fmt::format("{}d {:02}h", d, h) + Field(isThree, " {:02}m", m);
    return fmt::format("{:02}h {:02}m", h, m) + Field(isThree, " {:02}s", s);
}

std::string GetStringTimeSpanNoChar(TimeSpan span) { return ToString(span.TotalSeconds()); }

int GetRandomIndex(std::span<const float> weights) {
    const float draw = gameRandom.Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    float sum = 0;
    // The running sum marks where each weight's stretch ends: with weights 1, 3 and 6 the sums are
    // 1, 4 and 10, so a draw of 3.5 gives index 1. A zero weight adds no stretch and is passed
    // over.
    for (int index = 0; index < std::ssize(weights); ++index) {
        sum += weights[index];
        if (draw < sum) return index;
    }
    return 0;
}

int VersionCompare(std::string_view first, std::string_view second) {
    while (!first.empty() || !second.empty()) {
        // A text that has run out yields 0, so "1.2" equals "1.2.0". Parts compare as numbers,
        // which puts "1.10" above "1.9".
        const int ofFirst = TakeVersionPart(first);
        const int ofSecond = TakeVersionPart(second);
        if (ofFirst != ofSecond) return ofFirst > ofSecond ? 1 : -1;
    }
    return 0;
}

std::optional<std::string> ToRoman(int number) {
    constexpr int largest = 3999;
    constexpr std::pair<int, const char*> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0 || number > largest) return std::nullopt;
    std::string text;
    // Greedy from the largest down, which works because the table descends and holds pairs such as
    // CM: 1994 takes M, then CM from 994, XC from 94 and IV from 4.
    for (const auto& [value, letters] : numerals) {
        for (; number >= value; number -= value) text += letters;
    }
    return text;
}

// Recurses into the left part only and loops over the right, as the right part is taken next.
void QuickSort(std::span<int> datas, int l, int r) {
    while (l < r) {
        const int pivot = datas[l + (r - l) / 2];
        int i = l, j = r;
        while (i <= j) {
            while (datas[i] < pivot) ++i;
            while (datas[j] > pivot) --j;
            // Stepping past equal elements too makes both indices move on with every swap;
            // otherwise a run of equal values would never end.
            if (i <= j) std::swap(datas[i++], datas[j--]);
        }
        // By now l..j holds nothing above the pivot and i..r nothing below it; anything between
        // the two equals it and is in place.
        if (l < j) QuickSort(datas, l, j);
        l = i;
    }
}

}  // namespace MyLibrary
