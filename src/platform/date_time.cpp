/*
 * Converts between ticks since year 1, calendar fields, Unix time and a 64-bit saved form, using
 * the C library's calendar and time zone functions. Ticks are counted in the date's own kind, so a
 * local date goes through `LocalToUtc` before it is saved or turned into Unix time. The
 * constructor limits ticks to years 1 to 9999, and the sums in the header rely on that.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t lastTick = 3'155'378'975'999'999'999;  // the end of year 9999
// `lastTick` is below 2^62, so the two top bits are free to mark the kind.
constexpr std::int64_t utcBit = std::int64_t{1} << 62;
constexpr std::int64_t localBit = INT64_MIN;
constexpr std::int64_t ticksMask = utcBit - 1;
constexpr int firstTmYear = 1900;

std::time_t UnixSeconds(std::int64_t ticks) {
    // Divides before subtracting so that dates before 1970 round down: one tick before the epoch
    // gives second -1, not 0.
    return ticks / TimeSpan::ticksPerSecond - unixEpochTicks / TimeSpan::ticksPerSecond;
}

std::tm Fields(std::int64_t ticks) {
    const std::time_t seconds = UnixSeconds(ticks);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

std::int64_t TicksOf(std::tm fields) {
    return unixEpochTicks + timegm(&fields) * TimeSpan::ticksPerSecond;
}

std::int64_t ZoneOffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds = UnixSeconds(utcTicks);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields.tm_gmtoff * TimeSpan::ticksPerSecond;
}

/// Near a change of the clocks the two offsets differ. A repeated hour counts as its second
/// passing, and a skipped one as if the clocks had not changed yet.
std::int64_t LocalToUtc(std::int64_t localTicks) {
    // Say the zone goes from +2 to +1 at 01:00 UTC: a local 02:30 tries +1, finds it valid at
    // 01:30 UTC and keeps it. Going from +1 to +2 at that time, 02:30 tries +2, finds +1 at 00:30
    // UTC and falls back to the day before's +1.
    const std::int64_t later = ZoneOffsetAtUtc(localTicks + TimeSpan::ticksPerDay);
    if (ZoneOffsetAtUtc(localTicks - later) == later) {
        return localTicks - later;
    }
    return localTicks - ZoneOffsetAtUtc(localTicks - TimeSpan::ticksPerDay);
}

/// A local date just after the zero date can lie before it in UTC; such ticks wrap around.
std::int64_t StoredTicks(std::int64_t binary) {
    const std::int64_t ticks = binary & ticksMask;
    // One hour before the zero date is stored as 2^62 less an hour, which is past any real date
    // and so read as negative.
    return binary < 0 && ticks > utcBit - TimeSpan::ticksPerDay ? ticks - utcBit : ticks;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto longest = static_cast<double>(lastTick);
    // The limit keeps a valid date plus this span within 64 bits.
    return {std::llround(std::clamp(seconds * ticksPerSecond, -longest, longest))};
}

DateTime::DateTime(std::int64_t ticks, DateKind kind)
    : ticks(std::clamp<std::int64_t>(ticks, 0, lastTick)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind)
    : DateTime(TicksOf({.tm_sec = second,
                        .tm_min = minute,
                        .tm_hour = hour,
                        .tm_mday = day,
                        .tm_mon = month - 1,
                        .tm_year = year - firstTmYear}),
               kind) {}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(unixEpochTicks + milliseconds * TimeSpan::ticksPerMillisecond, DateKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ToUniversalTime().ticks - unixEpochTicks) / TimeSpan::ticksPerMillisecond;
}

std::int64_t DateTime::ToBinary() const {
    if (kind == DateKind::Local) {
        // Saves the moment and not the wall time, so reading it in another zone gives that zone's
        // local time.
        return (LocalToUtc(ticks) & ticksMask) | localBit;
    }
    return kind == DateKind::Utc ? ticks | utcBit : ticks;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const std::int64_t stored = StoredTicks(binary);
    if (binary < 0) {
        return DateTime(stored + ZoneOffsetAtUtc(stored), DateKind::Local);
    }
    return DateTime(stored, binary & utcBit ? DateKind::Utc : DateKind::Unspecified);
}

std::string DateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // Rejects text left over after the number, and ticks past year 9999 that the constructor would
    // otherwise quietly limit.
    if (error != std::errc() || stop != end || StoredTicks(binary) > lastTick) {
        return std::nullopt;
    }
    return FromBinary(binary);
}

std::string DateTime::Format(const char* format) const {
    const std::tm fields = Fields(ticks);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&fields, format);
    return text.str();
}

std::optional<DateTime> DateTime::Parse(const std::string& text, const char* format,
                                        DateKind kind) {
    // Day 0 would count as the last day of the month before, so "%Y-%m" alone needs day 1.
    std::tm fields{.tm_mday = 1};
    const char* rest = strptime(text.c_str(), format, &fields);
    if (!rest || *rest != '\0') {
        return std::nullopt;
    }
    return DateTime(TicksOf(fields), kind);
}

// `Weekday` must keep counting from Sunday as 0, as `tm_wday` does.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(Fields(ticks).tm_wday); }

DateTime DateTime::ToLocalTime() const {
    return kind == DateKind::Local ? *this
                                   : DateTime(ticks + ZoneOffsetAtUtc(ticks), DateKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateKind::Utc ? *this : DateTime(LocalToUtc(ticks), DateKind::Utc);
}

}  // namespace platform
