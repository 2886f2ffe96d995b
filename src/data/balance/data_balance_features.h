#pragma once

#include <array>
#include <optional>
#include <string>

/// What the campaign opens, by stage target.
namespace DataBalanceFeatures {

inline constexpr int StageUnlockSkill = 1;
inline constexpr int StageUnlockBoostGameSpeed = 2;
inline constexpr int StageUnlockChallange = 5;
inline constexpr int StageUnlockOverdrive = 5;
inline constexpr int StageUnlockArena = 555;  // beyond the campaign: progress never opens it

// Avatars and frames, by index: their rarities, and the campaign stage that would open each frame.
// Frames come as gifts of the progress path instead, so only the avatars' table is read.
inline constexpr std::array AllAvatarRarity{0, 0, 0, 0, 0, 0};
inline constexpr std::array AllFrameRarity{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::array AllFrameUnlockByStageCampaign{0,  10, 20, 30, 40, 50,
                                                          60, 70, 80, 90, 100};

/// Open from the start.
constexpr bool IsShopUnlocked() { return true; }
bool IsQuestUnlocked();
bool IsChaptersUnlocked();
bool IsOfflineRewardsUnlocked();
bool IsUnlockSkill();
bool IsBoostGameSpeedUnlocked();
bool IsChallangeUnlocked();
bool IsUnlockOverdrive();
bool IsArenaUnlocked();

/// The stage that opens the next feature the player lacks: the play speed, the overdrive, then the
/// second and third squadrons, each in that order; -1 when all are open.
int GetNextUnlockStage();
/// What opens at that stage, in the player's language; nothing for a stage that opens none.
std::optional<std::string> GetNextUnlockName(int stage);

/// The avatar that comes with a fuselage; -1 when it has none.
int GetAvatarFuselageIndex(int idFuselage);

}  // namespace DataBalanceFeatures
