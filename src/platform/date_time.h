#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A signed length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The components carry the span's sign.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock on the wall show, from year 1 to 9999; sums stop at those ends.
/// Comparing and subtracting ignore the kind, so a local day is always 24 hours long.
/// The default value is the zero date: midnight at the start of year 1.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixMilliseconds() const;

    /// The saved form. A local date is its UTC ticks with bit 63 set; any other is its own ticks,
    /// with bit 62 set for UTC.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);
    /// The saved form as decimal text. Reading gives nothing for text that is no such date.
    std::string ToBinaryText() const;
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    /// `format` is that of strftime, in English: "%Y-%m-%d %H:%M:%S".
    std::string Format(const char* format) const;
    static std::optional<DateTime> Parse(const std::string& text, const char* format,
                                         DateKind kind = DateKind::Unspecified);

    std::int64_t Ticks() const { return ticks; }
    DateKind Kind() const { return kind; }
    int Hour() const { return TimeOfDay().Hours(); }
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }
    /// The midnight that starts this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// An unspecified date is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks, kind); }
    TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

}  // namespace platform
