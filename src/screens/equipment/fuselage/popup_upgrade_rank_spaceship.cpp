/*
 * Sells a fuselage's ranks one at a time for blueprints, and offers to fill a shortage for rubies.
 * Setup stores the id and the callback and leaves the drawing to OnEnable. An upgrade pays first,
 * then saves the rank, then goes through OnRankChanged, which redraws, animates and tells the
 * owner. When blueprints are short, nothing is taken and OfferBlueprints opens; once paid, it
 * fills the stock and runs the same upgrade again.
 */
#include "screens/equipment/fuselage/popup_upgrade_rank_spaceship.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/data_balance_fuselage.h"
#include "data/balance/shop/shop_data_balance.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/item_purchase.h"
#include "screens/shop/popup_buy_more_blueprint.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/upgrade_star_label.h"

REGISTER_COMPONENT(PopupUpgradeRankSpaceship);

using DataBalanceEquipment::RankMax;
using DataSaveEquipments::BlueprintSpaceship;
using DataSaveSpaceship::GetRank;

void PopupUpgradeRankSpaceship::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("cardCurrent", cardCurrent)("cardNext", cardNext)("textsCurrent", textsCurrent);
    fields("textsNext", textsNext)("textNextStarPerk", textNextStarPerk);
    fields("parentOffer", parentOffer)("textCost", textCost)("labelUpgrade", labelUpgrade);
    fields("animator", animator)("popupNoBlueprint", popupNoBlueprint)("popupNoRuby", popupNoRuby);
    fields("OnClickUpgrade", &PopupUpgradeRankSpaceship::OnClickUpgrade);
}

// Also on the way back from the shop, with more blueprints.
void PopupUpgradeRankSpaceship::OnEnable() {
    Popup::OnEnable();
    Refresh();
}

void PopupUpgradeRankSpaceship::Setup(int idSpaceship, std::function<void()> onRankChanged) {
    // Set before Show, because Refresh reads the id as soon as the popup is enabled.
    idCurrent = idSpaceship;
    callback = std::move(onRankChanged);
    // Either of these may have been left open by an earlier visit.
    popupNoBlueprint->node->SetActive(false);
    popupNoRuby->node->SetActive(false);
    Show();
}

void PopupUpgradeRankSpaceship::Refresh() {
    const int rank = GetRank(idCurrent);
    ShowRank(*cardCurrent, textsCurrent, rank);
    // At the top rank there is no next one, so both cards show the same rank and the offer below
    // is hidden.
    ShowRank(*cardNext, textsNext, std::min(rank + 1, RankMax));
    textNextStarPerk->SetText(DataBalanceFuselage::GetNextStarPerkText(idCurrent, rank));
    parentOffer->SetActive(rank < RankMax);
    textCost->SetText(DataBalanceSpaceship::GetStringEquipmentUpgradeCost(idCurrent, rank));
    // The star of the next rank, as ranks count from 0 and stars from 1: rank 1 is offered star 3.
    labelUpgrade->SetText(UpgradeStarLabel::Get(rank + 2));
}

void PopupUpgradeRankSpaceship::ShowRank(ItemEquipment& card, const StatTexts& texts, int rank) {
    // A copy, so that giving it another rank changes the card and not the save.
    Equipment record = SavedRecord(idCurrent);
    record.rank = rank;
    card.Setup(record, freeStatus, {}, false);
    for (int stat = 0; stat < std::ssize(texts); ++stat) {
        // The value uses the saved rank on both cards, and only the maximum follows `rank`. A stat
        // of 500 may thus read 500/800 on the current card and 500/1000 on the next.
        const float value = SpaceshipBaseStat::GetValueWithLevel(
            idCurrent, stat, GetRank(idCurrent), DataSaveSpaceship::GetLevel(idCurrent, stat));
        texts[stat]->SetText(Format("{0:N0}/{1:N0}", value,
                                    SpaceshipBaseStat::GetMaxStatValue(idCurrent, stat, rank)));
    }
}

void PopupUpgradeRankSpaceship::OnClickUpgrade() {
    // Read once, so that the price, the saved rank and the log all start from the same rank.
    const int rank = GetRank(idCurrent);
    if (rank >= RankMax) return;
    const int cost = DataBalanceEquipment::GetBlueprintSpaceshipCost(rank);
    // A failed payment has taken nothing, so the offer can start from the stock as it is.
    if (!ItemPurchase::TryPayRankUp(idCurrent, cost)) return OfferBlueprints(cost);
    DataSaveSpaceship::SetRank(idCurrent, rank + 1);
    GameAnalyser::LogShipAction("rank_up", ToText(idCurrent), rank + 1, 0);
    OnRankChanged();
}

void PopupUpgradeRankSpaceship::OfferBlueprints(int needed) {
    // Needing 30 with 12 in stock, the offer is for 18. After payment the stock is set to the full
    // 30, which lets the repeated OnClickUpgrade pay the price.
    const int missing = needed - BlueprintSpaceship(idCurrent);
    const auto onAnswer = [this, needed](bool isPaid) {
        if (!isPaid) return popupNoRuby->Show();
        BlueprintSpaceship.Set(idCurrent, needed);
        OnClickUpgrade();
    };
    // `targetStar` is the star of the next rank, held at the star of RankUpCap. The last callback
    // skips payment and saving and only redraws and reports.
    popupNoBlueprint->Setup(
        {.cost = ShopDataBalance::GetBlueprintPrice(idCurrent, 0, missing),
         .blueprintNumber = missing,
         .instanceId = idCurrent,
         .targetStar = std::min(GetRank(idCurrent) + 1, DataBalanceEquipment::RankUpCap) + 1,
         .buyResuft = onAnswer,
         .onUpMaxBought = [this] { OnRankChanged(); }});
}

void PopupUpgradeRankSpaceship::OnRankChanged() {
    // The popup stays open, so it is redrawn for the next star before the owner is told.
    Refresh();
    animator->SetTrigger("RankedUp");
    callback();
}
