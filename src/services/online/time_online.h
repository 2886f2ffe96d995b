#pragma once

#include <functional>

#include "platform/date_time.h"

/// The time by a web server's clock, which the player cannot set.
namespace TimeOnline {

/// Called once, in a later frame. Without success the time is the device's.
using OnLoaded = std::function<void(platform::DateTime time, bool success)>;

/// Universal time with `utcValue`, else local time.
void GetValue(OnLoaded onLoaded, bool utcValue);
inline void GetValueUTC(OnLoaded onLoaded) { GetValue(std::move(onLoaded), true); }

}  // namespace TimeOnline
