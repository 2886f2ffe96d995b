/*
 * Moves the on-screen pointer through two lessons on the equipment board. The fire gun lesson is a
 * small state machine whose On methods are told what the player has done, and the pointer moves on
 * when the expected step meets the expected item. The upgrade pointer remembers the fitted slots
 * that have a hint and, once one is chosen, moves to a button on the item panel. Both share one
 * IntructionObject.
 */
#include "screens/equipment/board/pointer_lessons.h"

#include <algorithm>

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_tutorial.h"
#include "screens/equipment/board/cannon_lesson.h"
#include "screens/equipment/board/equipment_grid.h"
#include "screens/equipment/board/item_panel.h"
#include "screens/equipment/board/squadron_slots.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/instruction_manager.h"
#include "ui/frame/intruction_object.h"

REGISTER_COMPONENT(FireGunLesson, UpgradePointer);

using DataBalanceEquipment::GetUpgradeHint;
using DataBalanceEquipment::UpgradeHint;

using DataSaveTutorial::IsFocusUpgradeEquipment;
using DataSaveTutorial::IsFocusUpgradeStarEquipment;

void FireGunLesson::Describe(Fields& fields) {
    fields("grid", grid)("slots", slots)("btnSelect", btnSelect);
}

void FireGunLesson::CheckFireGunInstruction() {
    // Stopping first ends an earlier run, so the early returns below leave no lesson running and
    // the grid free to scroll.
    Stop();
    if (EquipmentRoute::CurrentSlotSquadron != 0 || !EquipmentRoute::IsFireGunTutorialPending()) {
        return;
    }
    const auto card = grid->FindCard(EquipmentRoute::FireGunTutorialId, true);
    if (!card) return;
    fireGunTutStep = Step::Card;
    // The card is scrolled to before scrolling is locked; OnCardSelected or Stop unlocks it again.
    grid->ScrollToItem(*card);
    grid->SetScrolling(false);
    IntructionObject::SetObject(card->node);
}

void FireGunLesson::RestartIfRunning() {
    if (IsRunning()) CheckFireGunInstruction();
}

void FireGunLesson::Stop() {
    if (IsRunning()) IntructionObject::Hide();
    grid->SetScrolling(true);
    fireGunTutStep = Step::None;
}

// Card leads to SelectButton, and SelectButton to Slot. An event for another step or another item
// changes nothing, so a repeated one cannot skip ahead.
bool FireGunLesson::Advance(Step from, int instanceId) {
    if (fireGunTutStep != from || instanceId != EquipmentRoute::FireGunTutorialId) return false;
    fireGunTutStep = from == Step::Card ? Step::SelectButton : Step::Slot;
    return true;
}

void FireGunLesson::OnCardSelected(int instanceId) {
    if (!Advance(Step::Card, instanceId)) return;
    grid->SetScrolling(true);
    IntructionObject::SetObject(btnSelect);
}

void FireGunLesson::OnSlotsOffered(int instanceId) {
    if (!Advance(Step::SelectButton, instanceId)) return;
    IntructionObject::SetObject(slots->At({mainGunSlot, true}).card->node);
}

void FireGunLesson::OnPlaced(int instanceId) {
    // Any running step will do, not just Slot, so the lesson also ends when the gun is placed
    // early.
    if (!IsRunning() || instanceId != EquipmentRoute::FireGunTutorialId) return;
    DataSaveTutorial::IsHasTutEquipFireGun.Set(false);
    Stop();
}

void UpgradePointer::Describe(Fields& fields) { fields("slots", slots)("panel", panel); }

void UpgradePointer::CheckUpgradeInstruction() {
    Clear();
    if (InstructionManager::IgroneInstruction()) return;
    if (CannonLesson::IsBlockClick() && !EquipmentRoute::IsForceUpgrade) return;

    // Slots are visited index by index, left before right, and the pointer goes to the first one
    // marked.
    for (int index = 0; index < DataSaveEquipments::slotsPerSide; ++index) {
        for (const SlotPlace place : {SlotPlace{index, false}, SlotPlace{index, true}}) {
            const UpgradeHint mark = GetUpgradeHint(slots->At(place).card->InstanceId());
            if (mark == UpgradeHint::None) continue;
            if (marked.empty()) pointed = mark;
            marked.push_back(place);
        }
    }
    if (!marked.empty()) IntructionObject::SetObject(slots->At(marked.front()).card->node);
}

void UpgradePointer::Clear() { marked.clear(); }

void UpgradePointer::OnSlotChosen(SlotPlace place) {
    if (std::ranges::count(marked, place) == 0) return;
    // With the marks gone, a second choice does nothing. Clear leaves pointed alone, which is why
    // it can still be read below.
    Clear();
    const bool isLevelUp = pointed == UpgradeHint::LevelUp;
    // The force flag is used up here. If it was set, the saved focus flags stay as they are;
    // otherwise the one for this hint is switched off.
    if (!std::exchange(EquipmentRoute::IsForceUpgrade, false)) {
        (isLevelUp ? IsFocusUpgradeEquipment : IsFocusUpgradeStarEquipment).Set(false);
    }
    IntructionObject::SetObject(isLevelUp ? panel->btnUpgradeLevel : panel->btnUpgradeRank);
}
