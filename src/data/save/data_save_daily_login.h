#pragma once

#include "data/save/saved.h"

namespace DataSaveDailyLogin {

/// Days claimed.
inline constexpr Saved<int> CountDays{.key = "DAILY_LOGIN_COUNT_DAYS", .range = SavedRange::amount};
/// The moment of the last claim, and its text as the cloud backup carries it.
inline constexpr Saved<platform::DateTime> LastDate{"DAILY_LOGIN_DATE"};
inline constexpr Saved<std::string> LastDateString{LastDate.key};

}  // namespace DataSaveDailyLogin
