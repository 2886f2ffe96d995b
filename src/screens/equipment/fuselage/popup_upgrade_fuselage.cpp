/*
 * Sets a FuselageWorkshop in a popup and adds the buttons that depend on the squadron slot and on
 * how the fuselage can be had. Setup opens the window and passes the id to the workshop, which
 * keeps it; InitSpaceship then decides from the saved item and the shown slot which buttons
 * appear. It runs again through the workshop's `onChanged`, so purchases made here report to the
 * workshop, and one call refreshes both. The slot is not stored but read from EquipmentRoute on
 * each use.
 */
#include "screens/equipment/fuselage/popup_upgrade_fuselage.h"

#include <algorithm>

#include "app/language/language_manager.h"
#include "app/prefs/player_preferences.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/equipment_route.h"
#include "screens/equipment/fuselage/fuselage_workshop.h"
#include "screens/equipment/item_purchase.h"
#include "screens/equipment/item_trial.h"
#include "screens/equipment/squadron_rules.h"
#include "screens/rewards/path/board_progress_path.h"
#include "screens/shop/packs/combo_card_popup.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/upgrade_star_label.h"

REGISTER_COMPONENT(PopupUpgradeFuselage);

using namespace DataBalanceEquipment;
using DataSaveEquipments::IdSpaceship;

namespace {

// Counted from 0, so slot 1 is the second squadron.
int ShownSlot() { return EquipmentRoute::CurrentSlotSquadron; }

/// A row of buttons with none left to show takes no room, so that the window ends at the stats.
void FoldIfEmpty(Node& row) { row.SetActive(std::ranges::any_of(row.Children(), &Node::IsActive)); }

}  // namespace

void PopupUpgradeFuselage::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("workshop", workshop)("btnSelect", btnSelect)("btnSwap", btnSwap)("textSwap", textSwap);
    fields("btnUpMax", btnUpMax)("textUpMax", textUpMax)("fxArrowUpgradeRank", fxArrowUpgradeRank);
    fields("btnTry", btnTry)("btnGoToProgressPath", btnGoToProgressPath);
    fields("textTipUnlock", textTipUnlock)("btnBuyIAP", btnBuyIAP);
    fields("OnClickSelect", &PopupUpgradeFuselage::OnClickSelect);
    fields("OnClickRemove", &PopupUpgradeFuselage::OnClickRemove);
    fields("OnClickUpMaxRank", &PopupUpgradeFuselage::OnClickUpMaxRank);
    fields("OnClickTry", &PopupUpgradeFuselage::OnClickTry);
    fields("OnClickGoToSaleBundle", &PopupUpgradeFuselage::OnClickGoToSaleBundle);
    fields("OnClickGoProgressPath", &PopupUpgradeFuselage::OnClickGoProgressPath);
}

void PopupUpgradeFuselage::Wake() {
    // Must be set before the workshop can report a change, as it calls this unchecked.
    workshop->onChanged = [this] { InitSpaceship(); };
}

void PopupUpgradeFuselage::Setup(int idSpaceship, std::function<void()> goShop,
                                 std::function<void()> exitAction) {
    onExit = std::move(exitAction);
    workshop->goShop = std::move(goShop);
    // The workshop's popups may still be open from the last visit.
    workshop->HidePopups();
    // Comes before the workshop's Show, because the stat rows fill from empty and schedule their
    // first choice only while they are live.
    Show();
    workshop->Show(idSpaceship);
    // Reads the id back from the workshop, so it has to follow the workshop's Show.
    InitSpaceship();
    if (FuselageWorkshop::IsGuidingSelect()) IntructionObject::SetObject(btnSelect);
}

int PopupUpgradeFuselage::CurrentId() const { return workshop->CurrentId(); }

bool PopupUpgradeFuselage::IsUse() const { return IdSpaceship(ShownSlot()) == CurrentId(); }

bool PopupUpgradeFuselage::CanSwapWithPreviousSlot() const {
    // The slot test comes before the lookup, so slot 0 never asks about slot -1. Only a fuselage
    // in use in the shown slot can move.
    return IsUse() && ShownSlot() > 0 && DataSaveEquipments::IsSquadronUnlocked(ShownSlot() - 1);
}

void PopupUpgradeFuselage::InitSpaceship() {
    const EquipmentSort row = ReadItemRow(CurrentId());
    btnSelect->SetActive(row.unlocked && !IsUse());
    btnSwap->SetActive(CanSwapWithPreviousSlot());
    // The index of this slot is also the number, counted from 1, of the slot before it: from the
    // second squadron, index 1, the text names slot 1.
    textSwap->SetText(Format(language::LanguageManager::GetText("txt_swap_slot"), ShownSlot()));
    btnUpMax->SetActive(IsCanBuyUpMax(row.id));
    // RankUpCap is a rank, and a rank has one star more than its number.
    textUpMax->SetText(UpgradeStarLabel::Get(RankUpCap + 1));
    fxArrowUpgradeRank->SetActive(IsCanRankUpSpaceship(row.id));

    // Locked, and not to be unlocked from the workshop either. Exactly one of two hints then
    // appears: the way to the progress path if the item has a positive `xp`, otherwise the tip.
    const bool isOutOfReach = !row.unlocked && !row.isCanUnlock;
    btnTry->SetActive(!row.unlocked);
    btnBuyIAP->SetActive(!row.unlocked && IsHasSale(row.id));
    btnGoToProgressPath->SetActive(isOutOfReach && row.xp > 0);
    textTipUnlock->node->SetActive(isOutOfReach && row.xp <= 0);
    textTipUnlock->SetText(ItemPurchase::UnlockTip(row.id));
    // Has to come last, since it looks at which buttons of the row are still active.
    FoldIfEmpty(*btnSelect->Parent());
}

void PopupUpgradeFuselage::OnClickSelect() {
    if (FuselageWorkshop::IsGuidingSelect()) IntructionObject::Hide();
    // A fuselage that is not owned is never put into a squadron, but the popup closes all the
    // same.
    if (DataSaveEquipments::IsOwned(CurrentId()))
        SquadronRules::SetFuselage(ShownSlot(), CurrentId());
    OnClickButtonExit();
}

void PopupUpgradeFuselage::OnClickRemove() {
    // The same test that shows the button, made again before the save is touched.
    if (!CanSwapWithPreviousSlot()) return;
    // Worked out once, so that the swap and the report name the same slot: from slot 2 it swaps 2
    // with 1 and reports 1.
    const int previous = ShownSlot() - 1;
    SquadronRules::Swap(ShownSlot(), previous);
    PlayerPreferences::Save();
    OnClickButtonExit();
    // Called unchecked, so the owner must have set `onSwapped`.
    onSwapped(previous);
}

void PopupUpgradeFuselage::OnClickUpMaxRank() {
    if (!IsCanBuyUpMax(CurrentId())) return;
    BuyRealMoneyOffer([this] { GrantUpMax(CurrentId()); });
    GameAnalyser::LogShipAction("up_max", ToText(CurrentId()), RankUpCap, 0);
    workshop->OnFuselageChanged();
}

void PopupUpgradeFuselage::OnClickTry() { StartTrial(0, CurrentId()); }

void PopupUpgradeFuselage::OnClickGoToSaleBundle() {
    // The callback repaints the workshop, which in turn runs InitSpaceship here.
    ShowComboOfItem(*this, CurrentId(), [this] { workshop->OnFuselageChanged(); });
}

void PopupUpgradeFuselage::OnClickGoProgressPath() {
    OnClickButtonExit();
    BoardProgressPath::OpenFrom(BoardNames::boardEquipment);
}
