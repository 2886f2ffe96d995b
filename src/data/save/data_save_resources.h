#pragma once

#include "data/save/saved.h"

/// The player's currencies. Callers check a price before they pay it: nothing here stops at 0,
/// though a save that holds less reads as 0.
namespace DataSaveResources {

void ReportRuby(int ruby);
void ReportGold(int gold);
void ReportArenaMedal(int medals);

inline constexpr Saved<int> Ruby{
    .key = "RESOURCE_RUBY", .range = SavedRange::amount, .beforeWrite = ReportRuby};
inline constexpr Saved<int> Gold{.key = "RESOURCE_GOLD",
                                 .fallback = 20000,
                                 .range = SavedRange::amount,
                                 .beforeWrite = ReportGold};
inline constexpr Saved<int> ArenaMedal{
    .key = "RESOURCE_ARENA_MEDAL", .range = SavedRange::amount, .beforeWrite = ReportArenaMedal};

}  // namespace DataSaveResources
