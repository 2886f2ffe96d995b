/*
 * Checks and takes payments in rubies, blueprints and gold, and words the texts for unlocking and
 * stock. TryUnlock also hands over the item. TryPayRankUp and TryPayLevelUp only take the payment,
 * so the caller has to save the new rank or level once they return true.
 */
#include "screens/equipment/item_purchase.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/rewards/data_balance_daily_login.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/core/format.h"
#include "screens/rewards/quests/quest_rules.h"

namespace ItemPurchase {
namespace {

using DataSaveResources::Gold;
using DataSaveResources::Ruby;
using language::LanguageManager::GetText;

void AnnouncePayment(int weeklyQuest) {
    // The quest event goes out only when the progress call returns true, GRUpdate after every
    // payment.
    if (QuestRules::AddWeeklyQuestProgress(weeklyQuest, 1)) Events::Post(EventID::OnCheckQuest);
    Events::Post(EventID::GRUpdate);
}

}  // namespace

bool TryUnlock(int id) {
    // An item that is not for sale has a negative price, which must not pay the player.
    const int cost = std::max(ItemCatalogue::UnlockCostOf(id), 0);
    // A price of 0 passes with any balance of 0 or more.
    if (Ruby() < cost) return false;
    Ruby.Add(-cost);
    Events::Post(EventID::GRUpdate);
    ItemCatalogue::Unlock(id);
    return true;
}

bool TryPayRankUp(int id, int blueprints) {
    const auto stock = DataSaveEquipments::GetBlueprints(id);
    if (stock.Total() < blueprints) return false;
    // For a price of 30 with 20 of its own, all 20 go and the shared stock of its kind is changed
    // by 20 - 30 = -10.
    const int own = std::min(blueprints, stock.own);
    ItemCatalogue::AddBlueprints(id, -own);
    if (own < blueprints) {
        DataSaveEquipments::GeneralBlueprint.Add(ItemId(KindOfItem(id)), own - blueprints);
    }
    AnnouncePayment(WeeklyQuest::RankUp);
    return true;
}

bool TryPayLevelUp(int gold) {
    if (Gold() < gold) return false;
    Gold.Add(-gold);
    AnnouncePayment(WeeklyQuest::LevelUp);
    return true;
}

std::string UnlockCaption(int id) {
    const int cost = ItemCatalogue::UnlockCostOf(id);
    const std::string unlock = GetText("txt_unlock");
    // A free item and one with a negative price both show the plain word.
    return cost < 1 ? unlock : Format("{0}<sprite name=ruby_icon> {1}", unlock, cost);
}

std::string UnlockTip(int id) {
    using namespace DataBalanceEquipment;
    // This fuselage comes with a stage rather than a gift. Squadrons count from 0, so index 1 is
    // the second.
    if (id == FuselageIdForSquadron2) {
        return Format(GetText("txt_unlock_at_stage"),
                      Format("<color=yellow>{0}</color>", AllRequiredStageToUnlockSquadron[1]));
    }
    const int day = DataBalanceDailyLogin::GetGiftDay(ItemCatalogue::UnlockGift(id).type, id);
    // No day from 1 up means that no daily gift brings the item.
    if (day < 1) return GetText("txt_coming_soon");
    return Format(GetText("txt_unlock_at_daily_gift_day"), day);
}

std::string BlueprintStock(int id) {
    const auto stock = DataSaveEquipments::GetBlueprints(id);
    if (stock.general < 1) return ToText(stock.own);
    return Format("{0} + <color=yellow>{1}</color>", stock.own, stock.general);
}

}  // namespace ItemPurchase
