#pragma once

#include "data/save/saved.h"

namespace DataSaveOverdrive {

/// Charges owned.
inline constexpr Saved<int> OverdriveNumber{
    .key = "OVERDRIVE", .fallback = 3, .range = SavedRange::amount};

}  // namespace DataSaveOverdrive
