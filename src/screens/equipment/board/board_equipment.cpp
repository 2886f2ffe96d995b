/*
 * Runs the equipment board outside the picking of slots and cards: it wires up the parts, redraws
 * them at each showing and answers the popups and buttons. The save holds what is fitted, and
 * `CurrentSlotSquadron` says whose. A button changes the save through SquadronRules, then
 * SetupDataEquipments redraws from it and drops the selection, while OnItemImproved redraws and
 * keeps it. Several buttons ask CannonLesson first and do nothing while it holds them back.
 */
#include "screens/equipment/board/board_equipment.h"

#include "app/language/language_manager.h"
#include "data/home_notices.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "screens/equipment/board/cannon_lesson.h"
#include "screens/equipment/board/equipment_grid.h"
#include "screens/equipment/board/fuselage_header.h"
#include "screens/equipment/board/item_panel.h"
#include "screens/equipment/board/item_upgrades.h"
#include "screens/equipment/board/pointer_lessons.h"
#include "screens/equipment/board/squadron_slots.h"
#include "screens/equipment/fuselage/popup_upgrade_fuselage.h"
#include "screens/equipment/item_trial.h"
#include "screens/equipment/preview_ship.h"
#include "screens/flow/instruction_manager.h"
#include "screens/rewards/path/board_progress_path.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_notice.h"

REGISTER_COMPONENT(BoardEquipment);

using DataSaveEquipments::IdSpaceship;
using language::LanguageManager::GetText;

namespace {

constexpr int funnelStepOpen = 13;
/// The squadron that the campaign hands out with nothing fitted.
constexpr int secondSquadron = 1;

}  // namespace

void BoardEquipment::Describe(Fields& fields) {
    fields("preview", preview)("header", header)("slots", slots)("grid", grid)("panel", panel);
    fields("upgrades", upgrades)("cannonLesson", cannonLesson)("fireGunLesson", fireGunLesson);
    fields("upgradePointer", upgradePointer)("popupSwapNotice", popupSwapNotice);
    fields("popupUpgradeFuselage", popupUpgradeFuselage);
    fields("textSquadron", textSquadron)("btnQuickEquip", btnQuickEquip);
    fields("btnSelect", btnSelect)("btnRemove", btnRemove)("btnExitItems", btnExitItems);
    fields("coverSelect", coverSelect)("allObjHideSelect", allObjHideSelect);
    fields("allObjWithItem", allObjWithItem)("textEquipmentDisplayNone", textEquipmentDisplayNone);

    fields("OnClickItemEquipmentSelect", &BoardEquipment::OnClickItemEquipmentSelect);
    fields("OnClickItemEquipmentRemove", &BoardEquipment::OnClickItemEquipmentRemove);
    fields("OnClickExitSelectItem", &BoardEquipment::OnClickExitSelectItem);
    fields("OnClickSlotDemo", &BoardEquipment::OnClickSlotDemo);
    fields("OnClickChangeTypes", &BoardEquipment::OnClickChangeTypes);
    fields("OnClickQuickEquip", &BoardEquipment::OnClickQuickEquip);
    fields("OnClickRemoveAllEquipments", &BoardEquipment::OnClickRemoveAllEquipments);
    fields("OnClickSpaceship", &BoardEquipment::OnClickSpaceship);
    fields("OnClickTrial", &BoardEquipment::OnClickTrial);
    fields("OnClickGoProgressPath", &BoardEquipment::OnClickGoProgressPath);
    fields("OnClickShop", &BoardEquipment::OnClickShop);
    fields("OnClickButtonExit", &BoardEquipment::OnClickButtonExit);
}

void BoardEquipment::Wake() {
    for (const SlotPlace place : SquadronSlots::places) {
        // `place` is captured by value, since the loop variable is gone by the time of a click.
        slots->At(place).card->node->Get<Button>()->clicked.Set(
            this, [this, place] { OnClickSlot(place); });
    }
    popupUpgradeFuselage->onSwapped = [this](int slot) { OnSwappedSquadronSlot(slot); };
    grid->onClickCard = [this](ItemEquipment& card) { OnClickCard(card); };
    grid->onRearranged = [this] { OnGridRearranged(); };
    // The end of the forced talk counts as a press of the exit button, with the same checks and
    // the same way back.
    cannonLesson->onForcedTalkEnd = [this] { OnClickButtonExit(); };
    cannonLesson->onOpeningTalkEnd = [this] { fireGunLesson->CheckFireGunInstruction(); };
}

void BoardEquipment::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (board.isActived) Refresh();
}

// Order matters here: setting up the data drops the selection, so an item to focus can only be
// picked after it. `IdGo` is looked at twice because only FocusIdGo clears it.
void BoardEquipment::Refresh() {
    GameAnalyser::LogFunnelStep(funnelStepOpen, "equip_open");
    upgrades->HidePopups();
    fireGunLesson->Stop();
    // The flag is used up by one showing. That showing keeps the selection, tab and side as they
    // were, and a waiting `IdGo` stays for the next.
    if (std::exchange(goShop, false)) return;

    isShowRight = false;
    upgradePointer->Clear();
    cannonLesson->ResetCannonIntro();
    if (IdGo == noItem) CannonLesson::SetUpForcedLesson();
    SetupDataEquipments();
    if (IdGo == noItem) {
        grid->SelectTab(EquipmentGrid::allTab);
        cannonLesson->CheckFxFocusPosition();
        // While the cannon lesson talks, the fire gun lesson holds back; `onOpeningTalkEnd` starts
        // its check later.
        if (!cannonLesson->IsTalking()) fireGunLesson->CheckFireGunInstruction();
        CheckUpgradeInstruction();
    } else {
        FocusIdGo();
    }
    CheckQuickEquipInstruction();
}

// Leaves no slot or card selected, so callers that want an item shown have to focus it afterwards.
// Squadrons count from 0 in the code and from 1 on screen: squadron 0 reads as 1.
void BoardEquipment::SetupDataEquipments() {
    textSquadron->SetText(Format("{0}: {1}", GetText("Squadron"), CurrentSlotSquadron + 1));
    header->Show(IdSpaceship(CurrentSlotSquadron));
    slots->Show(CurrentSlotSquadron);
    LeaveSelection();
}

void BoardEquipment::FocusIdGo() {
    // The request is cleared as it is read, so the next showing opens in the ordinary way.
    const int id = std::exchange(IdGo, noItem);
    grid->SelectTab(static_cast<int>(KindOfItem(id)));
    FocusCard(id);
}

// Goes through the same path as a tap, so the lesson may refuse it, the new mark is cleared, and a
// fuselage opens its popup instead of being selected. If the grid has no such card, nothing is
// selected.
void BoardEquipment::FocusCard(int id) {
    if (const auto card = grid->FindCard(id)) {
        grid->ScrollToItem(*card);
        OnClickCard(*card);
    }
}

void BoardEquipment::CheckUpgradeInstruction() {
    // The pointer gives way to a lesson that is talking or running, so that the player is not led
    // to two places.
    if (cannonLesson->IsTalking() || fireGunLesson->IsRunning()) return upgradePointer->Clear();
    upgradePointer->CheckUpgradeInstruction();
}

void BoardEquipment::CheckQuickEquipInstruction() {
    // The hint is for the second squadron alone, and only while it has a ship but no equipment,
    // the player is still within the lesson stages and the button is on show. A negative spaceship
    // id means no ship.
    if (CurrentSlotSquadron == secondSquadron && !InstructionManager::IgroneInstruction() &&
        DataSavePlay::StageTarget() <= lastLessonStage &&
        DataSaveEquipments::IsSquadronUnlocked(secondSquadron) &&
        IdSpaceship(secondSquadron) >= 0 && !SquadronRules::HasAnyEquipment(secondSquadron) &&
        btnQuickEquip->IsShown()) {
        IntructionObject::SetObject(btnQuickEquip);
    }
}

// Does not use SetupDataEquipments, which would drop the selected item. The slots are refreshed
// before ShowSelection because that reads the item of a chosen slot from its card.
void BoardEquipment::OnItemImproved() {
    header->Show(IdSpaceship(CurrentSlotSquadron));
    slots->Show(CurrentSlotSquadron);
    grid->SyncEquipmentDisplays();
    ShowSelection();
    panel->Celebrate();
}

void BoardEquipment::OnItemUnlocked() {
    OnItemImproved();
    CannonLesson::OnUnlockShown();
    cannonLesson->CheckFxFocusPosition();
    CheckUpgradeInstruction();
}

void BoardEquipment::OnPackBought() {
    // Has to be read first: once the selection is dropped, TargetItem gives `noItem` and there
    // would be nothing to focus.
    const int id = TargetItem();
    SetupDataEquipments();
    FocusCard(id);
    panel->Celebrate();
}

void BoardEquipment::OnClickSpaceship() {
    // Without a ship there is no fuselage to open, so the tap leads to the grid instead.
    if (IdSpaceship(CurrentSlotSquadron) < 0) return grid->SelectTab(EquipmentGrid::allTab);
    OpenFuselagePopup(IdSpaceship(CurrentSlotSquadron), false);
}

void BoardEquipment::OpenFuselagePopup(int id, bool isFromGrid) {
    popupUpgradeFuselage->Setup(
        id, [this] { KeepStateForShop(); },
        [this, id, isFromGrid] { OnFuselagePopupClosed(id, isFromGrid); });
}

// The popup may have changed the ship, so everything is redrawn and the ship read afresh. Opened
// from the grid, the popup leaves the tab alone; opened from elsewhere, it returns to the tab with
// everything.
void BoardEquipment::OnFuselagePopupClosed(int idShown, bool wasFromGrid) {
    SetupDataEquipments();
    if (!wasFromGrid) grid->SelectTab(EquipmentGrid::allTab);
    const int flown = IdSpaceship(CurrentSlotSquadron);
    // The buff texts appear only if the ship just looked at is the one now flown by this squadron.
    if (flown >= 0 && flown == idShown) slots->ShowFuselageBuffTexts(flown);

    // The delayed check is released once the second squadron has something fitted. Until then, a
    // ship with nothing on it brings up the quick equip hint again.
    if (!wasFromGrid || !HomeNotices::isDelayCheckSalePack) return;
    if (CurrentSlotSquadron != secondSquadron) return;
    if (SquadronRules::HasAnyEquipment(secondSquadron)) {
        HomeNotices::isDelayCheckSalePack = false;
    } else if (flown >= 0) {
        IntructionObject::SetObject(btnQuickEquip);
    }
}

void BoardEquipment::OnSwappedSquadronSlot(int newSlot) {
    // Set before the redraw, which reads it, so that the board follows to the new slot.
    CurrentSlotSquadron = newSlot;
    SetupDataEquipments();
    popupSwapNotice->Setup(Format(GetText("txt_swap_slot_done"), newSlot + 1));
}

void BoardEquipment::OnClickChangeTypes() {
    OnClickSlotDemo(!isShowRight);
    cannonLesson->CountSideSwitch();
}

void BoardEquipment::OnClickQuickEquip() {
    // The hint goes away even when the lesson then blocks the click.
    IntructionObject::Hide();
    if (CannonLesson::IsBlockClick()) return;
    SquadronRules::QuickEquip(CurrentSlotSquadron);
    SetupDataEquipments();
}

void BoardEquipment::OnClickRemoveAllEquipments() {
    if (CannonLesson::IsBlockClick()) return;
    SquadronRules::RemoveAll(CurrentSlotSquadron);
    SetupDataEquipments();
}

void BoardEquipment::OnClickTrial() {
    if (TargetItem() != noItem) StartTrial(CurrentSlotSquadron, TargetItem());
}

void BoardEquipment::OnClickGoProgressPath() {
    BoardProgressPath::OpenFrom(BoardNames::boardEquipment);
}

void BoardEquipment::OnClickShop(ShopTab tab) {
    if (CannonLesson::IsBlockClick()) return;
    ShopRoute::backBoard = BoardNames::boardEquipment;
    ShopRoute::defaultTab = tab;
    BoardUIManager::SwitchBoard(BoardNames::boardEquipment, BoardNames::boardShop);
}

void BoardEquipment::OnClickButtonExit() {
    if (!CannonLesson::PassExit()) return;
    // With a card selected the first press only ends the selection, and the next one leaves. A
    // chosen slot without a card does not hold the player back.
    if (selection.card) return LeaveSelection();
    BoardUIManager::SwitchBoard(BoardNames::boardEquipment,
                                std::exchange(backBoard, BoardNames::boardHome));
}
