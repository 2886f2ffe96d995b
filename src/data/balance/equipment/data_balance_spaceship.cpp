/*
 * Works out what a fuselage's stats are worth at a given rank and level, and what unlocking and
 * upgrading cost. Stat values start from the table row of the fuselage and add levels rank by
 * rank; the maximum functions feed the level cap back into that same sum. Prices take a base cost
 * by level, scale it by stat, and read rarity, rank and levels from the saves.
 */
#include "data/balance/equipment/data_balance_spaceship.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/upgrade_texts.h"
#include "data/balance/lookup.h"
#include "data/blueprint_icon.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"

using namespace DataBalanceSpaceship;

namespace {

constexpr int lastRank = AllSpaceshipStatLevelMax.size() - 1;

constexpr std::array AllPriceUnlocks{0, 1560, 6800, 5720, -1, 6970};
constexpr int priceOfUnlisted = 5000;
constexpr std::array<float, NumberStats> StatCost{4.2f, 5, 3.6f, 3.2f};
constexpr std::array BaseCostDelta{100,  200,  300,  500,  800,  1200, 1800,
                                   2500, 3200, 4000, 5000, 6500, 8000};

// Builds a full set by calling `valueOf` with the stat numbers 0 to 3, in the order of the
// struct's fields.
SpaceshipBaseStat EachStat(auto valueOf) {
    return {valueOf(0), valueOf(1), valueOf(2), valueOf(3)};
}

}  // namespace

// Fills the ranks from the lowest up, each taking as many levels as it has room for at its own
// step size. Health of fuselage 0 at rank 1, level 12: 3100 + 10 * 200 + 2 * 260 = 5620. Ranks
// above the last table row count as that row, and an id outside the table throws.
float SpaceshipBaseStat::GetValueWithLevel(int id, int statIndex, int rank, int level) {
    float value = AllSpaceshipBaseStats.at(id)[statIndex];
    for (int step = 0; step <= std::min(rank, lastRank); ++step) {
        const int levels = std::min(level, AllSpaceshipStatLevelMax[step]);
        value += levels * AllSpaceshipStatUpgradeSteps[step][statIndex];
        level -= levels;
    }
    return value;
}

int SpaceshipBaseStat::GetMaxLevelPerRank(int rank) { return AllSpaceshipStatLevelMax.at(rank); }

// A running total over the ranks: rank 2 allows 10 + 15 + 15 = 40 levels, and rank 5 or more
// allows 100.
int SpaceshipBaseStat::GetMaxLevel(int rank) {
    int level = 0;
    for (int step = 0; step <= std::min(rank, lastRank); ++step) level += GetMaxLevelPerRank(step);
    return level;
}

float SpaceshipBaseStat::GetMaxStatValue(int id, int statIndex, int rank) {
    return GetValueWithLevel(id, statIndex, rank, GetMaxLevel(rank));
}

SpaceshipBaseStat SpaceshipBaseStat::GetMaxStats(int id) {
    return EachStat([id](int stat) { return GetMaxStatValue(id, stat, lastRank); });
}

// Each stat is maximised on its own, so the result need not match a single fuselage: the best
// health starts from id 5 (7000), the best main gun from id 2 (450).
SpaceshipBaseStat SpaceshipBaseStat::GetMaxStats() {
    return EachStat([](int stat) {
        float best = 0;
        for (int id = 0; id < std::ssize(AllSpaceshipBaseStats); ++id) {
            best = std::max(best, GetMaxStatValue(id, stat, lastRank));
        }
        return best;
    });
}

namespace DataBalanceSpaceship {

int GetRubyUnlockSpaceshipCost(const Equipment& equipment) {
    const int id = equipment.instanceId;
    return id >= 0 && id < std::ssize(AllPriceUnlocks) ? AllPriceUnlocks[id] : priceOfUnlisted;
}

// Levels up to 12 come straight from the table, whatever the rarity. From 13 on the cost is linear
// and scaled by rarity: level 20 gives (8000 + 6 * 200) = 9200 times the multiplier.
float GetBaseCostDelta(int level, int rarity) {
    if (level < std::ssize(BaseCostDelta)) return ClampedAt(BaseCostDelta, level);
    return (8000 + (level - 14) * 200.f) * DataBalanceEquipment::RarityMultiplier(rarity);
}

float GetUpgradeStatPrice(int id, int statIndex, int level) {
    const Equipment* fuselage = DataSaveEquipments::FindDefault(id);
    const float delta = GetBaseCostDelta(level, fuselage ? fuselage->rarity : 0);
    // Rounds to the nearest 10. Level 0 health costs 100 * 4.2 = 420.
    return std::nearbyint(delta * StatCost.at(statIndex) / 10) * 10;
}

float GetUpgradeStatMinPrice(int id) {
    const int cap = SpaceshipBaseStat::GetMaxLevel(DataSaveSpaceship::GetRank(id));
    float lowest = std::numeric_limits<float>::max();
    for (int stat = 0; stat < NumberStats; ++stat) {
        const int level = DataSaveSpaceship::GetLevel(id, stat);
        // A stat at its cap has no next level to price; at rank 1 that is level 25.
        if (level < cap) lowest = std::min(lowest, GetUpgradeStatPrice(id, stat, level));
    }
    return lowest;
}

std::string GetStringEquipmentUpgradeCost(int id, int rank) {
    const int cost = DataBalanceEquipment::GetBlueprintSpaceshipCost(rank);
    // The lead is left empty and the icon is put in front, which keeps the icon tag outside the
    // red colouring.
    return BlueprintIcon::TagById(id) + UpgradeTexts::BlueprintCost("", id, cost);
}

}  // namespace DataBalanceSpaceship
