/*
 * Answers a time request with a formatted header, from the device's UTC clock or from a date that
 * was set.
 */
#include "platform/online/web_time.h"

#include "platform/clock.h"
#include "platform/online/service.h"

namespace platform::WebTime {
namespace {

constexpr const char* headerFormat = "%a, %d %b %Y %H:%M:%S GMT";
constexpr double timeoutSeconds = 5;

std::optional<DateTime> atProgramStart;

DateTime Now() {
    return atProgramStart ? atProgramStart->AddSeconds(Clock::Monotonic()) : Clock::UtcNow();
}

}  // namespace

Task<std::string> RequestDateHeader() {
    return Request(Service::Time, [] { return Now().Format(headerFormat); }, timeoutSeconds);
}

std::optional<DateTime> ParseDateHeader(const std::string& header) {
    return DateTime::Parse(header, headerFormat, DateKind::Utc);
}

// Set to 12:00:00 when the monotonic clock reads 90, it stores 11:58:30, and `Now` adds the
// seconds back.
void Set(DateTime now) { atProgramStart = now.ToUniversalTime().AddSeconds(-Clock::Monotonic()); }

}  // namespace platform::WebTime
