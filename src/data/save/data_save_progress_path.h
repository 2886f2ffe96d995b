#pragma once

#include "data/save/saved.h"

namespace DataSaveProgressPath {

int DefaultXP();
void ReportXP(int xp);
void ReportCollected(int node, bool isCollected);

/// All XP ever earned. A gain counts towards the quests.
inline constexpr Saved<int> XP{.key = "PROGRESS_XP",
                               .fallbackOf = DefaultXP,
                               .range = SavedRange::amount,
                               .beforeWrite = ReportXP};
/// The XP up to which the path's nodes have been handed out.
inline constexpr Saved<int> XPSave{.key = "CHECKER_XP", .range = SavedRange::amount};
/// The XP that the bar last showed.
inline constexpr Saved<int> XPSaveChecker{.key = "CHECKER_SAVE_XP", .range = SavedRange::amount};
/// Only the cloud backup carries this one.
inline constexpr Saved<int> XPSaveChecker1{.key = "CHECKER_SAVE_XP1", .range = SavedRange::amount};
/// By node. Only a restored backup sets these.
inline constexpr Saved<bool, int> IsCollected{.key = "PROGRESS_COLLECT_{0}",
                                              .beforeWrite = ReportCollected};

}  // namespace DataSaveProgressPath
