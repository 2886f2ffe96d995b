#pragma once

#include "platform/date_time.h"

/// The one source of time outside the frame count. The zone is that of `TZ`.
namespace platform::Clock {

DateTime Now();
DateTime UtcNow();
/// The local midnight that started today.
DateTime Today();
/// Seconds since the program started. Setting the wall clock does not move it.
double Monotonic();

/// Sets the wall clock, which runs on from there. A date that is not UTC is taken as local.
void Set(DateTime now);

/// From now on both clocks stand still but for `Advance`.
void UseVirtualTime();
bool IsVirtual();
/// Lets `seconds` pass at once on both clocks.
void Advance(double seconds);

}  // namespace platform::Clock
