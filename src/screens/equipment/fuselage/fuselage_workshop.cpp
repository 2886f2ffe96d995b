/*
 * Shows one fuselage and carries out the purchases made on it. Show repaints everything for the id
 * it is given. Unlocks and rank-ups hand OnFuselageChanged to a popup as its callback, which
 * repaints and then tells the owner; a stat level is paid and saved here and goes back only to the
 * stat rows. The owner must set `onChanged` before any of this, since it is called unchecked,
 * while `goShop` may stay empty.
 */
#include "screens/equipment/fuselage/fuselage_workshop.h"

#include "data/home_notices.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_spaceship.h"
#include "data/save/data_save_tutorial.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/details/popup_new_equipment.h"
#include "screens/equipment/equipment_route.h"
#include "screens/equipment/fuselage/fuselage_display.h"
#include "screens/equipment/fuselage/fuselage_stats.h"
#include "screens/equipment/fuselage/popup_upgrade_rank_spaceship.h"
#include "screens/equipment/item_purchase.h"
#include "screens/shop/popup_not_enough_resources.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/upgrade_star_label.h"

REGISTER_COMPONENT(FuselageWorkshop);

using namespace DataSaveSpaceship;

void FuselageWorkshop::Describe(Fields& fields) {
    fields("display", display)("stats", stats)("btnUnlock", btnUnlock)("textUnlock", textUnlock);
    fields("btnRankUp", btnRankUp)("textRankUp", textRankUp)("fxFocus", fxFocus);
    fields("popupUpgradeRank", popupUpgradeRank)("popupNewEquipment", popupNewEquipment);
    fields("popupNoGolds", popupNoGolds)("popupNoRuby", popupNoRuby);
    fields("logsUpgrades", logsUpgrades)("rankLimit", rankLimit);
    fields("OnClickUnlock", &FuselageWorkshop::OnClickUnlock);
    fields("SetRank", &FuselageWorkshop::OnClickRankUp);
}

void FuselageWorkshop::Wake() {
    stats->onClickUpgrade = [this](int stat) { OnClickStatUpgrade(stat); };
    // `goShop` is read when the popup calls, not now, so the owner may set or replace it after
    // Wake.
    popupNoGolds->onGo = popupNoRuby->onGo = [this] {
        if (goShop) goShop();
    };
}

bool FuselageWorkshop::IsGuidingSelect() {
    return HomeNotices::isDelayCheckSalePack && EquipmentRoute::CurrentSlotSquadron == 1;
}

void FuselageWorkshop::Show(int idSpaceship) {
    const int id = idCurrent = idSpaceship;
    const int rank = GetRank(id);
    display->Show(id);
    stats->Show(id);
    btnUnlock->SetActive(!IsUnlocked(id) && IsCanUnlock(id));
    textUnlock->SetText(ItemPurchase::UnlockCaption(id));
    btnRankUp->SetActive(IsUnlocked(id) && rank < rankLimit);
    // Ranks count from 0 and stars from 1, so `rank + 2` is the star of the next rank: a fuselage
    // of rank 0 has one star and is offered the second.
    textRankUp->SetText(Format("{0}\n{1}",
                               DataBalanceSpaceship::GetStringEquipmentUpgradeCost(id, rank),
                               UpgradeStarLabel::Get(rank + 2)));
}

void FuselageWorkshop::OnFuselageChanged() {
    Show(idCurrent);
    onChanged();
}

void FuselageWorkshop::HidePopups() {
    popupUpgradeRank->node->SetActive(false);
    popupNewEquipment->node->SetActive(false);
    popupNoGolds->node->SetActive(false);
    popupNoRuby->node->SetActive(false);
}

void FuselageWorkshop::OnClickUnlock() {
    // TryUnlock does not ask whether the item is already unlocked, so a second click would pay
    // again without this.
    if (IsUnlocked(idCurrent)) return;
    if (!ItemPurchase::TryUnlock(idCurrent)) return popupNoRuby->Show();
    // The unlock is already saved here; the callback only brings the screen and the owner up to
    // date.
    popupNewEquipment->Setup(SavedRecord(idCurrent), [this] { OnFuselageChanged(); });
}

void FuselageWorkshop::OnClickStatUpgrade(int stat) {
    // Any click on an upgrade button ends the tutorial hint, whether or not a level is bought.
    IntructionObject::Hide();
    DataSaveTutorial::IsFocusUpgradeFuselage.Set(false);
    if (!IsUnlocked(idCurrent)) return;

    int level = GetLevel(idCurrent, stat);
    const int cap = SpaceshipBaseStat::GetMaxLevel(GetRank(idCurrent));
    const int cost = DataBalanceSpaceship::GetUpgradeStatPrice(idCurrent, stat, level);
    // The cap is tested first because TryPayLevelUp takes the gold as soon as it is called.
    if (level < cap && ItemPurchase::TryPayLevelUp(cost)) {
        // `level` moves on with the save, so the log gets the level reached, while `cost` remains
        // the price that was paid. Going from 4 to 5 logs level 5 with the price asked at 4.
        SetLevel(idCurrent, stat, ++level);
        if (logsUpgrades) {
            GameAnalyser::LogShipAction("upgrade", Format("{0}.stat{1}", idCurrent, stat), level,
                                        cost);
        }
        // Redraws from the save, so the new level must be stored before this.
        stats->OnUpgraded(stat);
    } else if (DataSaveResources::Gold() < cost) {
        popupNoGolds->Show();
    } else {
        // Gold would suffice here, so the level has reached the cap of its rank and only a rank-up
        // helps.
        fxFocus();
    }
    stats->UpdateAllPrices(level, cap);
}

void FuselageWorkshop::OnClickRankUp() {
    popupUpgradeRank->Setup(idCurrent, [this] { OnFuselageChanged(); });
}
