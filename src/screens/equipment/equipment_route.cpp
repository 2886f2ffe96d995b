/*
 * Decides from the stage, the tutorial flags and the saved gear whether the main gun lesson is
 * due. The query can also write: it clears the lesson's flag once the gun is found equipped.
 */
#include "screens/equipment/equipment_route.h"

#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_tutorial.h"
#include "screens/flow/instruction_manager.h"

namespace {

constexpr int FireGunTutorialStage = 4;

}  // namespace

bool EquipmentRoute::IsFireGunTutorialPending() {
    const int target = DataSavePlay::StageTarget();
    // Only stage targets 4 to 15 pass, and the gun must be unlocked already.
    if (InstructionManager::IgroneInstruction() || !DataSaveTutorial::IsHasTutEquipFireGun() ||
        DataSaveTutorial::IsHasTutUnlockCannonsPlay() || target < FireGunTutorialStage ||
        target > lastLessonStage || !DataSaveEquipments::IsUnlocked(FireGunTutorialId)) {
        return false;
    }
    if (!DataSaveEquipments::IsEquippedInAnySquadron(FireGunTutorialId)) return true;
    DataSaveTutorial::IsHasTutEquipFireGun.Set(false);
    return false;
}
