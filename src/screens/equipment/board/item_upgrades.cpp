/*
 * Handles the board's upgrade, rank-up, top-rank, sale and unlock buttons for the item that the
 * board currently targets. Level and rank upgrades share one path: BeginUpgrade fetches the
 * record, ItemPurchase takes the payment, the raised record is saved, and only then is the board
 * told, so that it reads the new values. When the means are lacking, a popup opens instead and the
 * save is left alone.
 */
#include "screens/equipment/board/item_upgrades.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/shop/shop_data_balance.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/core/enum_names.h"
#include "engine/text/utf8.h"
#include "screens/equipment/board/board_equipment.h"
#include "screens/equipment/board/cannon_lesson.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/details/popup_new_equipment.h"
#include "screens/equipment/item_purchase.h"
#include "screens/shop/packs/combo_card_popup.h"
#include "screens/shop/popup_buy_more_blueprint.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/intruction_object.h"

REGISTER_COMPONENT(ItemUpgrades);

using namespace DataBalanceEquipment;
using DataSaveResources::Gold;

namespace {

// Callers raise the record first, so the value reached is the new level or rank.
void LogAction(const char* action, const Equipment& item, int reached, int cost) {
    GameAnalyser::LogEquipAction(action, Utf8::ToLower(std::string(EnumName(item.type))), item.id,
                                 reached, cost);
}

}  // namespace

void ItemUpgrades::Describe(Fields& fields) {
    fields("board", board)("popupNoGolds", popupNoGolds)("popupNoRuby", popupNoRuby);
    fields("popupNoBlueprint", popupNoBlueprint)("popupNewEquipment", popupNewEquipment);
    fields("OnClickUpgrade", &ItemUpgrades::OnClickUpgrade);
    fields("OnClickUpgradeRank", &ItemUpgrades::OnClickUpgradeRank);
    fields("OnClickGoToSaleBundle", &ItemUpgrades::OnClickGoToSaleBundle);
    fields("OnClickUpMaxStar", &ItemUpgrades::OnClickUpMaxStar);
    fields("OnClickItemEquipmentUnlock", &ItemUpgrades::OnClickItemEquipmentUnlock);
}

void ItemUpgrades::Wake() {
    popupNoGolds->onGo = popupNoRuby->onGo =
        popupNoBlueprint->onGo = [this] { board->KeepStateForShop(); };
}

void ItemUpgrades::HidePopups() {
    popupNewEquipment->node->SetActive(false);
    popupNoGolds->node->SetActive(false);
    popupNoRuby->node->SetActive(false);
    popupNoBlueprint->node->SetActive(false);
}

// Yields nothing while the forced lesson runs, without a target, or for a locked item. The result
// is a copy, so changes count only once SaveEquipmentData has stored them.
std::optional<Equipment> ItemUpgrades::BeginUpgrade() {
    if (CannonLesson::IsBlockClick()) return std::nullopt;
    IntructionObject::Hide();
    const int id = board->TargetItem();
    if (id == noItem || !DataSaveEquipments::IsUnlocked(id)) return std::nullopt;
    return SavedRecord(id);
}

void ItemUpgrades::OnClickUpgrade() {
    auto item = BeginUpgrade();
    if (!item) return;
    const int cost = GetGoldUpgradeEquipmentCost(item);
    if (Gold() < cost) return popupNoGolds->Show();
    // The level cap is tested before the payment in the same condition, so an item at its cap
    // costs nothing.
    if (item->level >= GetMaxLevel(item->rank) || !ItemPurchase::TryPayLevelUp(cost)) return;

    ++item->level;
    LogAction("upgrade", *item, item->level, cost);
    DataSaveEquipments::SaveEquipmentData(*item);
    board->OnItemImproved();
}

void ItemUpgrades::OnClickUpgradeRank() {
    auto item = BeginUpgrade();
    if (!item || item->rank >= RankUpCap) return;
    const int cost = GetBlueprintUpgradeEquipmentRankCost(*item);
    if (!ItemPurchase::TryPayRankUp(item->instanceId, cost)) return OfferBlueprints(*item, cost);

    ++item->rank;
    LogAction("rank_up", *item, item->rank, 0);
    DataSaveEquipments::SaveEquipmentData(*item);
    board->OnItemImproved();
}

void ItemUpgrades::OfferBlueprints(const Equipment& item, int needed) {
    const int id = item.instanceId;
    // Only the shortfall is sold: with 30 needed and 12 in stock, 18 are offered and priced.
    const int missing = needed - DataSaveEquipments::BlueprintEquipment(id);
    // The id and the amount are captured by value, because the answer may come after this call has
    // ended and the item reference is gone.
    const auto onAnswer = [this, id, needed](bool isPaid) {
        if (!isPaid) return popupNoRuby->Show();
        // The stock is set to the needed amount, not increased by it, which equals the old stock
        // plus what was bought. The rank-up then starts over and pays from it; it asks the board
        // for the target again, so the selection must still be the same.
        DataSaveEquipments::BlueprintEquipment.Set(id, needed);
        OnClickUpgradeRank();
    };
    popupNoBlueprint->Setup({.cost = ShopDataBalance::GetBlueprintPrice(id, 0, missing),
                             .blueprintNumber = missing,
                             .instanceId = id,
                             .targetStar = item.rank + 2,
                             .buyResuft = onAnswer,
                             .onUpMaxBought = [this] { board->OnItemImproved(); }});
}

void ItemUpgrades::OnClickGoToSaleBundle() {
    ShowComboOfItem(*this, board->TargetItem(), [this] { board->OnPackBought(); });
}

void ItemUpgrades::OnClickUpMaxStar() {
    const auto item = BeginUpgrade();
    if (!item || !IsCanBuyUpMax(item->instanceId)) return;
    BuyRealMoneyOffer([&] { GrantUpMax(item->instanceId); });
    LogAction("up_max", *item, RankUpCap, 0);
    board->OnItemImproved();
}

void ItemUpgrades::OnClickItemEquipmentUnlock() {
    const int id = board->TargetItem();
    // BeginUpgrade is of no use here: it turns away locked items, and it refuses during the forced
    // lesson, which has unlock steps of its own.
    if (id == noItem || DataSaveEquipments::IsUnlocked(id)) return;
    IntructionObject::Hide();
    if (!ItemPurchase::TryUnlock(id)) return popupNoRuby->Show();
    // The record is read after the unlock, and the board learns of it through the popup's
    // callback, not directly from here.
    popupNewEquipment->Setup(SavedRecord(id), [this] { board->OnItemUnlocked(); });
}
