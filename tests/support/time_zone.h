#pragma once

#include <cstdlib>
#include <ctime>

/// Puts the process in that zone the way the desktop does, through `TZ`, which the clock follows.
inline void UseTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}
