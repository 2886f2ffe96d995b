/*
 * Prices, caps and offers for gear and fuselages come from tables read by rank, level or rarity,
 * and are compared with the saved gold, blueprints and unlocks. Questions about an owned item go
 * through `OwnedRank`, which reads the fuselage save or the gear save, so both kinds share the
 * rank rules. Squadron slots open in order, and a free one can open by itself and receive a
 * fuselage. Damage and drone passives are computed here too. Granting the offer or opening a free
 * slot changes the saves and then stores the preferences.
 */
#include "data/balance/equipment/data_balance_equipment.h"

#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/balance/equipment/gear_table.h"
#include "data/balance/lookup.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/home_notices.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_spaceship.h"
#include "data/save/data_save_tutorial.h"

using namespace DataSaveEquipments;
using ItemCatalogue::IsFuselage;

namespace DataBalanceEquipment {
namespace {

// Each entry is the price of leaving the rank that indexes it: going from rank 0 to rank 1 takes
// 50 blueprints.
constexpr std::array BlueprintRankEquipments{50, 100, 200, 300, 400, 500};
constexpr std::array BlueprintRankSpaceship{50, 100, 200, 350, 500};
constexpr std::array RubyRankEquipments{0, 0, 0, 0, 0, 0};
constexpr std::array RubyRankSpaceship{0, 0, 0, 0, 0};
// By squadron. The 500 keeps squadron 2 out of `TryAutoUnlockFreeSquadron`, which opens only slots
// with no price.
constexpr std::array AllRubyCostUnlockSquadron{0, 0, 500};

constexpr int levelsPerRow = 10;
// One row for every ten levels, one column for the level within them; six rows cover the 60 levels
// of the highest cap.
constexpr int GoldEquipments[][levelsPerRow] = {
    {100, 200, 500, 1500, 3000, 4500, 6000, 7800, 9600, 12000},
    {1100, 2500, 4000, 6000, 8800, 11500, 14500, 17500, 21000, 25000},
    {2500, 5000, 8800, 12500, 17500, 24000, 31000, 38000, 45000, 50000},
    {5000, 10000, 16500, 24000, 32500, 47500, 62500, 77500, 92500, 100000},
    {7500, 15000, 25000, 36000, 49000, 72500, 95000, 117500, 140000, 175000},
    {10000, 22500, 37500, 55000, 75000, 110000, 150000, 190000, 230000, 250000},
};
constexpr int goldForNoItem = 99999;

constexpr GearTable<int> AllPriceUnlocks{
    .mainGuns = {90, 216, 1215, 5500, 4275, 270, 5800, 4320, 1350, 5400},
    .cannons = {130, 50, 610, 2320, 745, 2700, 2970, 730, 2700, 2160},
    .drones = {162, 670, 135, -1, 2550, 2565, 2970, 3240, 810},
    .other = 1000,
};

constexpr DroneSupportData Health(float amount) {
    return {DroneSupportType::IncreaseSpaceshipHP, amount};
}
// Fractions of the fuselage's health, in the order of the drone ids counted from `IDDrone`.
constexpr std::array DroneSupportDatas{Health(0.15f), Health(0.2f),  Health(0.15f),
                                       Health(0.15f), Health(0.4f),  Health(0.4f),
                                       Health(0.45f), Health(0.45f), Health(0.2f)};
constexpr std::array droneSupportPerStarByRarity{0.05f, 0.05f, 0.1f, 0.15f, 0.2f};

/// The upgrade-to-max offer is priced like this many blueprints.
constexpr int upMaxPriceInBlueprints = 100;

/// None for an item that the player does not own.
std::optional<int> OwnedRank(int instanceId) {
    // Ownership is settled before a rank is read, so callers can take an empty result as "not
    // owned".
    if (instanceId < 0 || !IsOwned(instanceId)) return std::nullopt;
    if (IsFuselage(instanceId)) return DataSaveSpaceship::GetRank(instanceId);
    const auto item = GetEquipmentData(instanceId);
    return item ? std::optional(item->rank) : std::nullopt;
}

int RankUpCost(int instanceId, int rank) {
    return IsFuselage(instanceId) ? ClampedAt(BlueprintRankSpaceship, rank)
                                  : ClampedAt(BlueprintRankEquipments, rank);
}

bool IsCanRankUp(int instanceId) {
    const auto rank = OwnedRank(instanceId);
    // `RankUpCap` stops this at rank 4, although the gear table goes on to higher ranks.
    return rank && *rank < RankUpCap &&
           GetBlueprints(instanceId).Total() >= RankUpCost(instanceId, *rank);
}

}  // namespace

int GetMaxLevel(int rank) { return ClampedAt(AllMaxLevelPerRanks, rank); }

int GetRarityWithID(int id) { return DefaultDatas().GetOr(id, {}).rarity; }

int GetGoldUpgradeEquipmentCost(const std::optional<Equipment>& equipment) {
    if (!equipment) return goldForNoItem;
    // Level 23 with rarity 2 reads row 2, column 3, which is 12500, and the multiplier 3 makes it
    // 37500.
    const auto& row = ClampedAt(GoldEquipments, equipment->level / levelsPerRow);
    return ClampedAt(row, equipment->level % levelsPerRow) * RarityMultiplier(equipment->rarity);
}

int GetBlueprintUpgradeEquipmentRankCost(const Equipment& equipment) {
    return ClampedAt(BlueprintRankEquipments, equipment.rank);
}

int GetBlueprintSpaceshipCost(int rank) { return ClampedAt(BlueprintRankSpaceship, rank); }

int GetRubyUpgradeEquipmentRankCost(const Equipment& equipment) {
    return ClampedAt(RubyRankEquipments, equipment.rank);
}

int GetRubyUpgradeSpaceshipCost(int /*id*/, int rank) { return ClampedAt(RubyRankSpaceship, rank); }

bool IsMaxRankEquipment(int rank) { return rank >= std::ssize(BlueprintRankEquipments); }

bool IsMaxRankSpaceship(int rank) { return rank >= std::ssize(BlueprintRankSpaceship); }

int GetRubyUnlockEquipmentCost(const Equipment& equipment) {
    // What the first node of the progress path reveals is the beginner's gift.
    for (const Gift& gift : DataBalanceProgressPath::GetDataNoteGift(0)) {
        // A gift of that node costs nothing, whatever its price in the table.
        if (gift.id == equipment.instanceId) return 0;
    }
    return AllPriceUnlocks[equipment.instanceId];
}

bool IsCanLevelUpWithGold(int instanceId) {
    const auto rank = OwnedRank(instanceId);
    if (!rank) return false;
    const int gold = DataSaveResources::Gold();
    // A fuselage has a price for each stat, so being able to pay the cheapest one is enough.
    if (IsFuselage(instanceId))
        return gold >= DataBalanceSpaceship::GetUpgradeStatMinPrice(instanceId);
    // Read without a check below: for gear, `OwnedRank` gives a rank only when this item exists.
    const auto item = GetEquipmentData(instanceId);
    return item->level < GetMaxLevel(*rank) && gold >= GetGoldUpgradeEquipmentCost(item);
}

bool IsCanRankUpEquipment(int instanceId) {
    return !IsFuselage(instanceId) && IsCanRankUp(instanceId);
}
bool IsCanRankUpSpaceship(int id) { return IsFuselage(id) && IsCanRankUp(id); }

UpgradeHint GetUpgradeHint(int instanceId) {
    const auto item = GetEquipmentData(instanceId);
    if (!item) return UpgradeHint::None;
    // The hint is for beginners, so it goes by the prices of a fresh item.
    const Equipment fresh{.rarity = item->rarity};
    // The cap follows the item's real rank, while the price follows the fresh item. A costly late
    // upgrade can therefore be hinted at before the player can pay for it.
    const int cap = GetMaxLevel(item->rank);
    if (item->level < cap) {
        const bool canPay = DataSaveResources::Gold() >= GetGoldUpgradeEquipmentCost(fresh);
        return canPay && DataSaveTutorial::IsFocusUpgradeEquipment() ? UpgradeHint::LevelUp
                                                                     : UpgradeHint::None;
    }
    // At the top rank there is no rank-up button to lead to.
    const bool canPay =
        item->level == cap && item->rank < RankUpCap &&
        BlueprintEquipment(instanceId) >= GetBlueprintUpgradeEquipmentRankCost(fresh);
    // Enough blueprints alone do not show the hint; the tutorial must also be asking for it.
    return canPay && DataSaveTutorial::IsFocusUpgradeStarEquipment() ? UpgradeHint::RankUp
                                                                     : UpgradeHint::None;
}

bool IsCanFocusUpgrade() {
    const auto isHinted = [](int id) { return GetUpgradeHint(id) != UpgradeHint::None; };
    return std::ranges::any_of(GetLeftEquipments(0), isHinted) ||
           std::ranges::any_of(GetRightEquipments(0), isHinted);
}

bool IsHasSale(int id) {
    // The call needs somewhere to write the stage, which has no use here.
    int stage = 0;
    return DataBalanceShopBoxes::IsItemInActiveComboPack(id, stage);
}

// An item that is not owned counts as being at the cap, which makes the answer false.
bool IsCanBuyUpMax(int instanceId) { return OwnedRank(instanceId).value_or(RankUpCap) < RankUpCap; }

// Raises the rank only: the level stays, and no price is taken. A rank at or above the cap is left
// alone, so a second call changes nothing.
void GrantUpMax(int instanceId) {
    if (IsFuselage(instanceId)) {
        if (DataSaveSpaceship::GetRank(instanceId) < RankUpCap) {
            DataSaveSpaceship::SetRank(instanceId, RankUpCap);
        }
    } else if (auto item = GetEquipmentData(instanceId); item && item->rank < RankUpCap) {
        item->rank = RankUpCap;
        // `item` is a copy, so without this the new rank would be lost.
        SaveEquipmentData(*item);
    }
    PlayerPreferences::Save();
}

int GetUpMaxSavingPercent(int instanceId) {
    // Starts below zero by the blueprints already held, so they reduce what is missing; a negative
    // holding counts as none.
    int missing = -std::max(GetBlueprints(instanceId).Total(), 0);
    for (int rank = std::max(OwnedRank(instanceId).value_or(0), 0); rank < RankUpCap; ++rank) {
        missing += RankUpCost(instanceId, rank);
    }
    // Nothing is saved when the missing blueprints cost no more than the offer. This also keeps
    // the divisor below above zero.
    if (missing <= upMaxPriceInBlueprints) return 0;
    const int percent = (missing - upMaxPriceInBlueprints) * 100 / missing;
    // Rounded down to a step of 5. Gear at rank 0 with no blueprints misses 50 + 100 + 200 + 300 =
    // 650, so 550 * 100 / 650 = 84 becomes 80.
    return std::min(percent / 5 * 5, 90);
}

int GetCountOwnedSpaceship() {
    return std::ranges::count_if(DefaultSpaceshipDatas().Keys(), DataSaveSpaceship::IsUnlocked);
}

int GetRubyCostUnlockSquadron(int squadronIndex) {
    return AllRubyCostUnlockSquadron.at(squadronIndex);
}

bool IsCanUnlockSquadron(int squadronIndex) {
    // `at` throws for an index outside the table, before the unchecked lookup on the next line is
    // reached. The last condition makes slots open in order; squadron 0 has none before it.
    return DataSavePlay::StageTarget() >= AllRequiredStageToUnlockSquadron.at(squadronIndex) &&
           GetCountOwnedSpaceship() >= AllRequiredOwnedSpaceshipToUnlockSquadron[squadronIndex] &&
           (squadronIndex == 0 || IsSquadronUnlocked(squadronIndex - 1));
}

bool TryAutoUnlockFreeSquadron(int squadronIndex) {
    if (IsSquadronUnlocked(squadronIndex) || !IsCanUnlockSquadron(squadronIndex) ||
        GetRubyCostUnlockSquadron(squadronIndex) > 0) {
        return false;
    }
    SetSquadronUnlock(squadronIndex, true);
    if (squadronIndex == 1) {
        // The fuselage has to be unlocked first, since `AutoEquipFuselage` does nothing with a
        // locked one.
        if (!DataSaveSpaceship::IsUnlocked(FuselageIdForSquadron2)) {
            DataSaveSpaceship::SetUnlocked(FuselageIdForSquadron2, true);
        }
        AutoEquipFuselage(squadronIndex, FuselageIdForSquadron2);
        HomeNotices::isDelayCheckSalePack = true;
    }
    // Stores the slot, the fuselage and its place in the squadron together; `AutoEquipFuselage`
    // makes no such call itself.
    PlayerPreferences::Save();
    return true;
}

void AutoEquipFuselage(int squadronIndex, int idSpaceship) {
    // A slot that already holds a fuselage keeps it.
    if (!DataSaveSpaceship::IsUnlocked(idSpaceship) || IdSpaceship(squadronIndex) != noItem) return;
    for (int earlier = 0; earlier < squadronIndex; ++earlier) {
        if (IdSpaceship(earlier) == idSpaceship) return;
    }
    IdSpaceship.Set(squadronIndex, idSpaceship);
}

float GetEquipmentDamage(int idSpaceship, int idEquipment, float baseDmg, int lv) {
    const TypeEquipment kind = KindOfItem(idEquipment);
    float shipBonus = 0;
    // Without a known fuselage there is no ship bonus, and the hit depends on base and level
    // alone.
    if (idEquipment >= 0 && DefaultSpaceshipDatas().contains(idSpaceship)) {
        // The number of the weapon kind doubles as the index of the fuselage stat that strengthens
        // it.
        const int stat = static_cast<int>(kind);
        const float percent = SpaceshipBaseStat::GetValueWithLevel(
            idSpaceship, stat, DataSaveSpaceship::GetRank(idSpaceship),
            DataSaveSpaceship::GetLevel(idSpaceship, stat));
        shipBonus = std::max(percent, 0.f) / 100;
    }
    const float growth = kind == TypeEquipment::Cannon ? 0.135f : 0.15f;
    // Both bonuses are taken from the base and added, not multiplied together. Base 100 at level
    // 10 with a ship bonus of 20 percent gives 150 + 100 + 20 = 270, or 255 for a cannon.
    return growth * lv * baseDmg + baseDmg + shipBonus * baseDmg;
}

int GetEquipmentDamage(const Equipment& equipment) {
    constexpr int perLevel = 5;
    constexpr int perRank = 100;
    // Level 10 at rank 2 gives 50 + 100 + 200 = 350.
    return equipment.level * perLevel + BaseDamage(KindOfItem(equipment.instanceId), 0) +
           equipment.rank * perRank;
}

const DroneSupportData* FindDroneSupport(int instanceId) {
    const bool isDrone =
        instanceId >= IDDrone && instanceId - IDDrone < std::ssize(DroneSupportDatas);
    // Points into the constant table, so callers neither free it nor outlive it.
    return isDrone ? &DroneSupportDatas[instanceId - IDDrone] : nullptr;
}

float GetDroneSupportAmount(int instanceId, int rank) {
    const DroneSupportData* support = FindDroneSupport(instanceId);
    if (!support) return 0;
    // An amount of 0.4 with rarity 2 at rank 3 becomes 0.4 + 0.1 * 3 = 0.7. Ranks above
    // `RankUpCap` add no more than the cap does.
    return support->amount +
           GetDroneSupportPerStar(GetRarityWithID(instanceId)) * std::clamp(rank, 0, RankUpCap);
}

float GetDroneSupportPerStar(int rarity) { return ClampedAt(droneSupportPerStarByRarity, rarity); }

}  // namespace DataBalanceEquipment
