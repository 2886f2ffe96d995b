/*
 * Asks a web server for its date header and hands the time in it to the callback, with the device
 * clock as the fallback.
 */
#include "services/online/time_online.h"

#include "platform/clock.h"
#include "platform/online/web_time.h"

void TimeOnline::GetValue(OnLoaded onLoaded, bool utcValue) {
    using namespace platform;
    WebTime::RequestDateHeader().Then([=](const Task<std::string>& header) {
        // A failed request and a header that cannot be parsed both leave `told` empty, so either
        // one ends in device time and a false `success`.
        const auto told =
            header.Succeeded() ? WebTime::ParseDateHeader(header.Result()) : std::nullopt;
        const DateTime utc = told.value_or(Clock::UtcNow());
        onLoaded(utcValue ? utc : utc.ToLocalTime(), told.has_value());
    });
}
