#include "data/balance/data_balance_features.h"

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/save/data_save_play.h"

namespace DataBalanceFeatures {
namespace {

constexpr int avatarCount = 6;

struct Goal {
    int stage;
    const char* textKey;
    const char* suffix;
};

constexpr Goal goals[] = {
    {StageUnlockBoostGameSpeed, "txt_timescale", ""},
    {StageUnlockOverdrive, "txt_overdrive", ""},
    {DataBalanceEquipment::AllRequiredStageToUnlockSquadron[1], "txt_squadron", " 2"},
    {DataBalanceEquipment::AllRequiredStageToUnlockSquadron[2], "txt_squadron", " 3"},
};

bool HasReached(int stage) { return DataSavePlay::StageTarget() >= stage; }

}  // namespace

bool IsQuestUnlocked() { return HasReached(0); }
bool IsOfflineRewardsUnlocked() { return HasReached(0); }
bool IsUnlockSkill() { return HasReached(StageUnlockSkill); }
bool IsBoostGameSpeedUnlocked() { return HasReached(StageUnlockBoostGameSpeed); }
bool IsChallangeUnlocked() { return HasReached(StageUnlockChallange); }
bool IsUnlockOverdrive() { return HasReached(StageUnlockOverdrive); }
bool IsArenaUnlocked() { return HasReached(StageUnlockArena); }

int GetNextUnlockStage() {
    const Goal* next = std::ranges::find_if_not(goals, HasReached, &Goal::stage);
    return next == std::end(goals) ? -1 : next->stage;
}

std::string GetNextUnlockName(int stage) {
    const Goal* goal = std::ranges::find(goals, stage, &Goal::stage);
    if (goal == std::end(goals)) return "";
    return language::LanguageManager::GetText(goal->textKey) + goal->suffix;
}

int GetAvatarFuselageIndex(int idFuselage) {
    return idFuselage >= -1 && idFuselage < avatarCount - 1 ? idFuselage + 1 : -1;
}

}  // namespace DataBalanceFeatures
