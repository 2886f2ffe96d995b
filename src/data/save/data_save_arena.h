#pragma once

#include "data/save/saved.h"

namespace DataSaveArena {

/// The medal shop's offers as JSON, and how often they have been rerolled today.
inline constexpr Saved<std::string> DataBlueprintBundles{"DATA_ARENA_BLUEPRINT_BUNDLES"};
inline constexpr Saved<int> ResetBlueprintDailyCount{
    .key = "SHOP_ARENA_RS_BLUEPRINT_COUNT", .fallback = -1, .range = SavedRange::amountOrNone};
/// The home board is still to announce the arena.
inline constexpr Saved<bool> IsPopNoticeUnlockArena{"ARENA_POP_NOTICE_UNLOCK", true};

}  // namespace DataSaveArena
