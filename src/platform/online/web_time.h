#pragma once

#include <string>

#include "platform/date_time.h"
#include "platform/online/task.h"

/// The time as a web server would tell it. It follows the device's clock unless it is set apart.
namespace platform::WebTime {

/// The "date" header of a response, such as "Tue, 03 Mar 2026 12:00:00 GMT". Faults after 5 s
/// without one.
Task<std::string> RequestDateHeader();
/// The UTC date that a header names.
std::optional<DateTime> ParseDateHeader(const std::string& header);

/// From now on the server's clock runs on from `now`, whatever the device's is set to.
void Set(DateTime now);

}  // namespace platform::WebTime
