#pragma once

#include <string>

#include "data/save/saved.h"

/// Only the two dates change from season to season: points, level and claims carry on.
namespace DataSaveBattlePass {

/// Empty while no season runs.
inline constexpr Saved<std::string> SeasonStartDateString{"BATTLE_PASS_START_TIME"};
inline constexpr Saved<platform::DateTime> SeasonStartDate{SeasonStartDateString.key};
/// When the last season ended, as a date text. Empty before that and while a season runs.
inline constexpr Saved<std::string> SeasonEndDate{"BATTLE_PASS_CAN_START_TIME"};
inline constexpr Saved<platform::DateTime> SeasonEndedAt{SeasonEndDate.key};

inline bool IsSeasonStarted() { return !SeasonStartDateString().empty(); }

/// The home board is still to announce the pass.
inline constexpr Saved<bool> IsPopNoticeUnlockBattlePass{"BATTLE_PASS_POP_NOTICE_UNLOCK", true};
inline constexpr Saved<int> BattlePassSeason{.key = "BATTLE_PASS_SEASON",
                                             .range = SavedRange::amount};
inline constexpr Saved<int> BattlePassLevel{.key = "BATTLE_PASS_LEVEL",
                                            .range = SavedRange::amount};
inline constexpr Saved<int> BattlePassPoint{.key = "BATTLE_PASS_POINT",
                                            .range = SavedRange::amount};
/// The points that the board has already shown filling its bar.
inline constexpr Saved<int> BattlePassSavePoint{.key = "BATTLE_PASS_SAVE_POINT",
                                                .range = SavedRange::amount};
/// -1 no gold pass, 0 the gold pass, 1 or more the gold pass with its bonus.
inline constexpr Saved<int> IdPremiumBattlePass{
    .key = "UNLOCKED_GOLD_PASS", .fallback = -1, .range = SavedRange::amountOrNone};

// The claims taken, by tier.
inline constexpr Saved<bool, int> IsCollectedSilverPass{"COLLECTED_SILVER_PASS_{0}"};
inline constexpr Saved<bool, int> IsCollectedAndWatchedAdsSilverPass{
    "COLLECTED_ANDWATCHEDADS_SILVER_PASS_{0}"};
inline constexpr Saved<bool, int> IsCollectedGoldPass{"COLLECTED_GOLD_PASS_{0}"};
/// Gifts owed for the levels beyond the last tier.
inline constexpr Saved<int> NumberCollectExtendGiftGoldPass{.key = "NUMBER_GIFT_EXTENDED_GOLD_PASS",
                                                            .range = SavedRange::amount};

}  // namespace DataSaveBattlePass
