#pragma once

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
/// Stamps the key with the midnight that started today.
void SetTimeToDay(std::string_view key);
/// Time since the stamp: -1 for an unset key, and negative after the clock was set back.
double GetTotalSecondsTravelTime(std::string_view key);
/// True at the first call of each calendar day.
bool IsNewDayLocalTime(std::string_view key);
platform::TimeSpan GetDailyTimeSpanToReset();
/// The present in the form in which dates are saved.
std::string NowText();

// Durations. The examples show 93784 and 3725 seconds.

/// "26:03:04", "01:02:05"
std::string SecondsToStringHHMMSS(double seconds);
/// "1:02:03:04", "1:02:05"
std::string ToString(double seconds);
/// "1d 2h 3m " (and "4s " with `fullStrings`), "1h 2m 5s "
std::string SecondsToFullString(double seconds, bool fullStrings = false);
/// As `ToString`.
std::string GetStringTimeSpanNoChar(platform::TimeSpan span);

/// An index drawn with the given weights; 0 when there is nothing to draw.
int GetRandomIndex(std::span<const float> weights);
/// Compares dot-separated numbers: 1 when `first` is the higher version, -1 when `second` is.
int VersionCompare(std::string_view first, std::string_view second);

}  // namespace MyLibrary
