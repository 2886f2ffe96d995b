#pragma once

#include <array>
#include <vector>

#include "data/gift.h"

/// One tier of the battle pass.
struct PassGift {
    /// The free lane. Watching an advert gives the same once more.
    std::vector<Gift> silverGifts;
    std::vector<Gift> goldGifts;
};

/// Seasons, tiers and claims. Tier i can be claimed from level i on.
namespace DataBalanceBattlePass {

// Seconds: a season of 30 days, then a wait of 7.
inline constexpr double SeasonDuration = 2592000;
inline constexpr double SeasonWaitDuration = 604800;
inline constexpr int StageUnlockBattlePass = 5;
/// The percent off shown on the three gold pass offers.
inline constexpr std::array AllBundleDiscount = {0, 20, 5};

const std::vector<PassGift>& AllPassGifts();
/// What each level beyond the last tier gives.
const PassGift& ExtendedGift();

bool IsCanStartSeason();
/// True only until a season is started.
inline bool IsBattlePassUnlocked() { return IsCanStartSeason(); }
void StartSeason();
/// The running season is over.
bool IsCanResetSeason();
/// Started, and not over.
bool IsSeasonRunning();
/// Ends the season.
void ResetSeason();

/// Points count only while a season runs and is not over.
void CheckAddPoint(int point);
/// The points needed in all to reach `level`.
int GetPassPoint(int level);
/// The points suffice for the next level.
bool IsNewLevel();

/// A tier as this player gets it: the bonus pass or removed adverts double the gold lane.
PassGift GetPassGift(int index);
int CountUnclaimedTiers();
/// Something can be claimed, or a new level waits.
bool IsHasGifts();
/// For the end of a season: marks all that is open as claimed, and the caller grants it.
std::vector<Gift> GetAllGifts();

}  // namespace DataBalanceBattlePass
