/*
 * Fills the two detail popups and handles their unlock, trial and progress path buttons. Both
 * subclasses begin with Open, which stores the id, callback and board name that the click handlers
 * rely on, and then write their own fields. After an unlock the buttons are worked out again from
 * the save, and the nested popupNewEquipment receives the callback.
 */
#include "screens/equipment/details/popup_item_detail.h"

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/power_score_display.h"
#include "screens/equipment/details/popup_new_equipment.h"
#include "screens/equipment/fuselage/fuselage_display.h"
#include "screens/equipment/fuselage/fuselage_stats.h"
#include "screens/equipment/item_purchase.h"
#include "screens/equipment/item_trial.h"
#include "screens/equipment/preview_ship.h"
#include "screens/flow/menu/trial_return.h"
#include "screens/rewards/path/board_progress_path.h"
#include "screens/shop/popup_not_enough_resources.h"
#include "ui/frame/board_ui_manager.h"

REGISTER_COMPONENT(PopupEquipmentDetail, PopupSpaceshipDetails);

void PopupItemDetail::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("textHeader", textHeader)("parentButtons", parentButtons);
    fields("btnUnlock", btnUnlock)("textPrice", textPrice)("btnGo", btnGo);
    fields("popupNewEquipment", popupNewEquipment)("popupNoRuby", popupNoRuby);
    fields("OnClickUnlock", &PopupItemDetail::OnClickUnlock);
    fields("OnClickTry", &PopupItemDetail::OnClickTry)("OnClickGo", &PopupItemDetail::OnClickGo);
}

void PopupItemDetail::Open(int instanceId, std::function<void()> buyAction) {
    id = instanceId;
    onBuy = std::move(buyAction);
    // One name serves both popups. It has to be set before ShowButtons, which compares it.
    boardName = popupNoRuby->currentBoard = BoardUIManager::TopBoardName();
    // The popup is reused, so nested popups left open for an earlier item are closed here.
    popupNewEquipment->node->SetActive(false);
    popupNoRuby->node->SetActive(false);
    textHeader->SetText(Utf8::ToUpper(ItemName(id)));
    ShowButtons();
    Show();
}

// At most one of btnUnlock and btnGo shows. An owned item has neither; a locked one has the first
// if it can be unlocked now, otherwise the second, unless the popup already stands on the progress
// path.
void PopupItemDetail::ShowButtons() {
    const bool isLocked = !DataSaveEquipments::IsOwned(id);
    const bool isCanUnlock = ItemCatalogue::IsCanUnlock(id);
    parentButtons->SetActive(!isShowOnly);
    btnUnlock->SetActive(isLocked && isCanUnlock);
    btnGo->SetActive(isLocked && !isCanUnlock && boardName != BoardNames::boardProgressPath);
    textPrice->SetText(ItemCatalogue::UnlockCostOf(id) > 0
                           ? ItemPurchase::UnlockCaption(id)
                           : language::LanguageManager::GetText("txt_free"));
}

void PopupItemDetail::OnClickUnlock() {
    // A further tap after the unlock ends here, before any purchase is tried.
    if (DataSaveEquipments::IsOwned(id)) return;
    if (!ItemPurchase::TryUnlock(id)) return popupNoRuby->Show();
    ShowButtons();
    // The record is read again, so the celebration shows the item as saved after the unlock. onBuy
    // is copied rather than moved, so this popup still holds it.
    popupNewEquipment->Setup(SavedRecord(id), onBuy);
}

void PopupItemDetail::OnClickTry() {
    using enum TrialReturn::PopupKind;
    // The kind and id are recorded before the trial starts, so that ItemDetails can open the same
    // popup on return.
    TrialReturn::Capture(ItemCatalogue::IsFuselage(id) ? SpaceshipDetail : EquipmentDetail, id);
    StartTrial(0, id);
}

void PopupItemDetail::OnClickGo() { BoardProgressPath::OpenFrom(boardName); }

void PopupEquipmentDetail::Describe(Fields& fields) {
    PopupItemDetail::Describe(fields);
    fields("equipmentDisplay", equipmentDisplay)("textName", textName)("textLevel", textLevel);
    fields("powerScoreDisplay", powerScoreDisplay)("preview", preview);
}

void PopupEquipmentDetail::SetEquipmentDisplay(const Equipment& equipment,
                                               std::function<void()> buyAction) {
    Open(equipment.instanceId, std::move(buyAction));
    equipmentDisplay->Setup(equipment);
    equipmentDisplay->SetUpgradeEffect(false);
    textName->SetText(DataBalanceEquipment::GetStringName(equipment.type));
    // The level cap follows from the rank, so the second number changes when the item gains a
    // rank.
    textLevel->SetText(
        Format("Lvl: {0}/{1}", equipment.level, DataBalanceEquipment::GetMaxLevel(equipment.rank)));
    // PowerScoreDisplay counts up only while it is live, so this comes after Open has shown the
    // popup.
    powerScoreDisplay->Setup(equipment);
    preview->ShowItem(0, equipment.instanceId);
}

void PopupSpaceshipDetails::Describe(Fields& fields) {
    PopupItemDetail::Describe(fields);
    fields("display", display)("stats", stats);
}

void PopupSpaceshipDetails::SetSpaceshipDisplay(int idSpaceship, std::function<void()> buyAction) {
    Open(idSpaceship, std::move(buyAction));
    display->Show(idSpaceship);
    stats->Show(idSpaceship);
}
