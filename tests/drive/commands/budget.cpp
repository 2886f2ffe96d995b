// What the reference loadouts cost, and what the campaign has paid by then.

#include "data/balance/data_balance_play.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/balance/shop/shop_data_balance.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/stages/data_balance_maps.h"
#include "drive/commands/loadouts.h"
#include "drive/driver.h"
#include "screens/flow/menu/map/chapter_progress.h"

namespace {

using namespace DataBalanceEquipment;
using namespace DataBalancePlay;

struct Sum {
    int gold = 0;
    int rubies = 0;
};

int UnlockRubies(const Equipment& item) {
    const int id = item.instanceId;
    if (DataSaveEquipments::IsOwned(id) || id == FuselageIdForSquadron2) return 0;
    return ItemCatalogue::IsFuselage(id) ? DataBalanceSpaceship::GetRubyUnlockSpaceshipCost(item)
                                         : GetRubyUnlockEquipmentCost(item);
}

int LevelGold(const Equipment& item) {
    if (!ItemCatalogue::IsFuselage(item.instanceId)) return GetGoldUpgradeEquipmentCost(item);
    float gold = 0;
    for (int stat = 0; stat < DataBalanceSpaceship::NumberStats; ++stat) {
        gold += DataBalanceSpaceship::GetUpgradeStatPrice(item.instanceId, stat, item.level);
    }
    return RoundToInt(gold);
}

/// With every blueprint bought at the market's full price.
int RankRubies(const Equipment& item) {
    const int blueprints = ItemCatalogue::IsFuselage(item.instanceId)
                               ? GetBlueprintSpaceshipCost(item.rank)
                               : GetBlueprintUpgradeEquipmentRankCost(item);
    return ShopDataBalance::GetBlueprintPrice(item.instanceId, 0, blueprints);
}

struct Purchases {
    void Raise(int id, int rank, int level) {
        const auto [entry, isNew] = items.try_emplace(id, *DataSaveEquipments::FindDefault(id));
        Equipment& item = entry->second;
        if (isNew) cost.rubies += UnlockRubies(item);
        for (; item.rank < rank; ++item.rank) cost.rubies += RankRubies(item);
        for (; item.level < level; ++item.level) cost.gold += LevelGold(item);
        xp = std::max({xp, DataBalanceProgressPath::GetEquipmentUnlockXP(id),
                       DataBalanceProgressPath::GetSpaceshipUnlockXP(id)});
    }

    std::map<int, Equipment> items;
    Sum cost;
    /// Where the progress path reveals the last of them.
    int xp = 0;
};

/// Every star of level 0, and of the higher levels as few as the chapter's gate asks for.
Sum EarnedBefore(int chapter) {
    constexpr int goldMissions = 2;
    constexpr int starsPerRun = 3;
    const int stages = chapter * stagesPerChapter;
    const int stars = std::max(GetChapterUnlockStarCount(chapter), stages * starsPerRun);
    Sum sum;
    for (int star = 0; star < stars; ++star) {
        const int run = star / starsPerRun;
        const int mission = star % starsPerRun;
        (mission < goldMissions ? sum.gold : sum.rubies) +=
            DataBalanceMaps::GetBonus(run % stages, run / stages, mission);
    }
    for (int opened = 1; opened <= chapter; ++opened) {
        for (const Gift& gift : DataBalanceChapter::GetChapterGifts(opened)) {
            (gift.type == GiftType::Gold ? sum.gold : sum.rubies) += gift.number;
        }
    }
    return sum;
}

}  // namespace

/// `budget`, on a new save: for each chapter, the cost of all reference loadouts up to its own,
/// and the pay of the missions and gates before it.
DRIVER_COMMAND(budget) {
    DataSaveEquipments::CheckInit();
    Purchases bought;
    for (int chapter = 0; const drive::Loadout& loadout : drive::referenceLoadouts) {
        bought.Raise(loadout.fuselage, loadout.rank, loadout.statLevel);
        for (const int id : loadout.UpgradedItems()) {
            bought.Raise(id, loadout.rank, loadout.itemLevel);
        }
        const Sum earned = EarnedBefore(chapter++);
        command.answer["chapters"].push_back(
            {{"cost",
              {{"gold", bought.cost.gold}, {"rubies", bought.cost.rubies}, {"xp", bought.xp}}},
             {"earned", {{"gold", earned.gold}, {"rubies", earned.rubies}}}});
    }
}
