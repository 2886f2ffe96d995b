#pragma once

/// What the campaign opens, by stage target.
namespace DataBalanceFeatures {

inline constexpr int StageUnlockSkill = 1;
inline constexpr int StageUnlockBoostGameSpeed = 2;
inline constexpr int StageUnlockChallange = 5;
inline constexpr int StageUnlockOverdrive = 5;
inline constexpr int StageUnlockArena = 555;  // beyond the campaign: progress never opens it

bool IsQuestUnlocked();
bool IsOfflineRewardsUnlocked();
bool IsUnlockSkill();
bool IsBoostGameSpeedUnlocked();
bool IsChallangeUnlocked();
bool IsUnlockOverdrive();
bool IsArenaUnlocked();

/// The avatar that comes with a fuselage; -1 when it has none.
int GetAvatarFuselageIndex(int idFuselage);

}  // namespace DataBalanceFeatures
