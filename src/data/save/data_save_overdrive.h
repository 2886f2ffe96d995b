#pragma once

#include "data/save/saved.h"

namespace DataSaveOverdrive {

/// Charges owned.
inline constexpr Saved<int> OverdriveNumber{"OVERDRIVE", 3};

}  // namespace DataSaveOverdrive
