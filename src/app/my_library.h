#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/date_time.h"

/// Small exact rules: timers kept in the save, texts of durations, the weighted pick, versions.
namespace MyLibrary {

// A time key holds a local moment. It is unset while it holds anything but a date text.

/// What a time key that was never stamped reads as in a backup.
inline constexpr std::string_view timeDefault = "Oru-TimeDefault";

/// Stamps the key with the present.
void UpdateSystemTimeSaved(std::string_view key);
/// Moves a stamp by that many seconds, back when negative; an unset key stays unset.
void UpdateSystemTimeAddSaved(std::string_view key, double sec);
/// Stamp the key with the midnight that started today.
void SetTimeToDay(std::string_view key);
void SetTimeNowLocalTime(std::string_view key);
/// The stamp, or the present for an unset key.
platform::DateTime GetDateTimeSaved(std::string_view key);
/// Time since the stamp: -1 for an unset key, and negative after the clock was set back.
double GetTotalSecondsTravelTime(std::string_view key);
double GetTotalMinutesTravelTime(std::string_view key);
/// True at the first call of each calendar day.
bool IsNewDayLocalTime(std::string_view key);
platform::TimeSpan GetDailyTimeSpanToReset();
/// From the start of `hour0` up to the start of `hour1`, and all of `hour0` even when `hour1` is
/// not above it.
bool IsInTimeRange(int hour0, int hour1);
/// The present in the form in which dates are saved.
std::string NowText();

// Durations. The examples show 93784 and 3725 seconds.

/// "26:03:04", "01:02:05"
std::string SecondsToStringHHMMSS(double seconds);
/// "1:02:03:04", "1:02:05"
std::string ToString(double seconds);
/// "1d 2h 3m " (and "4s " with `fullStrings`), "1h 2m 5s "
std::string SecondsToFullString(double seconds, bool fullStrings = false);
/// "1d 2h 3m ", "1h 2m ": never the seconds, and empty below a minute.
std::string SecondsToStringMin(double seconds);
/// "1:02:03:04", "1:02:05", and "1:05" and "5" without the hours and minutes that are 0.
std::string GetFullTimeStringNoChar(double seconds);
/// "1563:04", "62:05": minutes that do not wrap at an hour.
std::string SecondsToString(double seconds);
/// "26:03:04", "01:02:05", counted in whole seconds.
std::string MinutesToString(int totalSeconds);
/// With -1 every field that is not 0, "1d 2h 3m 4s" or " 1h 5s"; with 3 three fields, "1d 02h 03m"
/// or "01h 02m 05s"; with any other number two.
std::string GetStringTimeSpan(platform::TimeSpan ts, int _numberFormat);
/// As `ToString`.
std::string GetStringTimeSpanNoChar(platform::TimeSpan span);

/// An index drawn with the given weights; 0 when there is nothing to draw.
int GetRandomIndex(std::span<const float> weights);
/// Compares dot-separated numbers: 1 when `first` is the higher version, -1 when `second` is.
int VersionCompare(std::string_view first, std::string_view second);
/// "MCMXCIV" for 1994, empty for 0, and nothing above 3999 or below 0.
std::optional<std::string> ToRoman(int number);
/// Sorts `datas` from index `l` to index `r`, both included, smallest first.
void QuickSort(std::span<int> datas, int l, int r);

}  // namespace MyLibrary
