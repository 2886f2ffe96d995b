#pragma once

#include <array>

#include "data/balance/data_balance_play.h"
#include "data/save/saved.h"

/// Campaign progress. A stage index is its chapter times 10 plus its place in the chapter.
namespace DataSavePlay {

/// Which of the three stars of one stage level have been earned.
using Stars = std::array<bool, 3>;

int DefaultStageTarget();
int DefaultChapterUnlocked();
void ReportStageTarget(int stage);

/// The highest stage the player may play. Beyond the campaign's stages it opens what progress never
/// does, such as the arena.
inline constexpr Saved<int> StageTarget{.key = "PLAY_STAGE_TARGET",
                                        .fallbackOf = DefaultStageTarget,
                                        .range = SavedRange::amount,
                                        .afterWrite = ReportStageTarget};
/// Follows the stage target, beyond the campaign too.
inline constexpr Saved<int> ChapterUnlocked{.key = "PLAY_CHAPTER_UNLOCKED",
                                            .fallbackOf = DefaultChapterUnlocked,
                                            .range = SavedRange::amount};
/// By stage: the level its board shows first, and the one last played.
inline constexpr Range<int> stageLevels{0, DataBalancePlay::NumberLevel - 1};
inline constexpr Saved<int, int> StageLevelFocus{.key = "STAGE_LEVEL_FOCUS_{0}",
                                                 .range = stageLevels};
inline constexpr Saved<int, int> StageLevelPlay{.key = "STAGE_LEVEL_LAST_PLAY_{0}",
                                                .range = stageLevels};

Stars GetStageStarNumber(int stage, int level);
void SetStageStarNumber(int stage, int level, Stars stars);

/// The player began on the running version of the game.
bool IsStartWithNewVersion();
void SetIsStartWithNewVersion(bool isNew);

}  // namespace DataSavePlay

namespace DataSaveTracking {

inline constexpr Saved<int> CountOpenGame{.key = "COUNT_OPEN_GAME", .range = SavedRange::amount};
/// In a row: every launch adds one, and analytics sets it back to 0 once it is ready.
inline constexpr Saved<int> LaunchesWithoutAnalytics{.key = "BOOT_FB_FAIL",
                                                     .range = SavedRange::amount};

}  // namespace DataSaveTracking
