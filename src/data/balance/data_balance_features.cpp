/*
 * Decides which features are open by comparing the save's target stage with the stage each one
 * needs. The same comparison drives the search for the next goal: one function finds its stage,
 * and a second turns that stage into a translated name. Nothing is cached, so the answers follow
 * the save.
 */
#include "data/balance/data_balance_features.h"

#include <array>

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/save/data_save_play.h"

namespace DataBalanceFeatures {
namespace {

bool HasReached(int stage) { return DataSavePlay::StageTarget() >= stage; }

using DataBalanceEquipment::AllRequiredStageToUnlockSquadron;

/// What the next goal names, in the order in which it is looked for.
struct NextUnlock {
    int stage;
    const char* textKey;
    const char* suffix;
};
// The order of the rows matters: the first one not yet reached is the next goal, even if a later
// row has a lower stage. The squadron list counts from 0, so its entry 1 belongs to squadron 2.
constexpr std::array nextUnlocks = {
    NextUnlock{StageUnlockBoostGameSpeed, "txt_timescale", ""},
    NextUnlock{StageUnlockOverdrive, "txt_overdrive", ""},
    NextUnlock{AllRequiredStageToUnlockSquadron[1], "txt_squadron", " 2"},
    NextUnlock{AllRequiredStageToUnlockSquadron[2], "txt_squadron", " 3"},
};

}  // namespace

// A requirement of 0 is met as soon as the target stage is not negative.
bool IsQuestUnlocked() { return HasReached(0); }
bool IsOfflineRewardsUnlocked() { return HasReached(0); }
bool IsChaptersUnlocked() { return HasReached(0); }
bool IsUnlockSkill() { return HasReached(StageUnlockSkill); }
bool IsBoostGameSpeedUnlocked() { return HasReached(StageUnlockBoostGameSpeed); }
bool IsChallangeUnlocked() { return HasReached(StageUnlockChallange); }
bool IsUnlockOverdrive() { return HasReached(StageUnlockOverdrive); }
bool IsArenaUnlocked() { return HasReached(StageUnlockArena); }

// Returns -1 once every row has been reached.
int GetNextUnlockStage() {
    for (const NextUnlock& unlock : nextUnlocks) {
        if (!HasReached(unlock.stage)) return unlock.stage;
    }
    return -1;
}

// Expects a stage from GetNextUnlockStage. The match is exact, so a stage in no row has no name,
// and of two rows with the same stage the first gives it.
std::optional<std::string> GetNextUnlockName(int stage) {
    for (const NextUnlock& unlock : nextUnlocks) {
        if (unlock.stage == stage) {
            return language::LanguageManager::GetText(unlock.textKey) + unlock.suffix;
        }
    }
    return std::nullopt;
}

// Avatars of fuselages sit one place further on, so fuselage 0 has avatar 1. An index outside the
// rarity table becomes -1.
int GetAvatarFuselageIndex(int idFuselage) {
    const int avatar = idFuselage + 1;
    return avatar >= 0 && avatar < std::ssize(AllAvatarRarity) ? avatar : -1;
}

}  // namespace DataBalanceFeatures
