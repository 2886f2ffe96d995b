#include "data/balance/data_balance_features.h"

#include "data/save/data_save_play.h"

namespace DataBalanceFeatures {
namespace {

constexpr int avatarCount = 6;

bool HasReached(int stage) { return DataSavePlay::StageTarget() >= stage; }

}  // namespace

bool IsQuestUnlocked() { return HasReached(0); }
bool IsOfflineRewardsUnlocked() { return HasReached(0); }
bool IsUnlockSkill() { return HasReached(StageUnlockSkill); }
bool IsBoostGameSpeedUnlocked() { return HasReached(StageUnlockBoostGameSpeed); }
bool IsChallangeUnlocked() { return HasReached(StageUnlockChallange); }
bool IsUnlockOverdrive() { return HasReached(StageUnlockOverdrive); }
bool IsArenaUnlocked() { return HasReached(StageUnlockArena); }

int GetAvatarFuselageIndex(int idFuselage) {
    return idFuselage >= -1 && idFuselage < avatarCount - 1 ? idFuselage + 1 : -1;
}

}  // namespace DataBalanceFeatures
