#pragma once

#include "data/save/saved.h"

namespace DataSaveX2Gold {

/// Timers taken with the ruby button, the free first one included.
inline constexpr Saved<int> CountTimeBuyWithGem{.key = "COUNTTIME_BUY_X2AUTOGOLDWITHGEM",
                                                .range = SavedRange::amount};
/// When the timer ends, and its text as the cloud backup carries it.
inline constexpr Saved<platform::DateTime> DateAutoX2Gold{"KEY_TIME_AUTO_X2_GOLD"};
inline constexpr Saved<std::string> DateString{DateAutoX2Gold.key};

}  // namespace DataSaveX2Gold
