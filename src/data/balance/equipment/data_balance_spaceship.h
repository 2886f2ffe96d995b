#pragma once

#include <array>
#include <string>

#include "data/equipment.h"

/// One figure for each of a fuselage's four stats. The stat of a weapon kind has that kind's
/// number, and its value is a damage bonus in percent.
struct SpaceshipBaseStat {
    float healthPoint = 0;
    float mainGun = 0;
    float cannon = 0;
    float drone = 0;

    constexpr float operator[](int statIndex) const {
        return statIndex == 0   ? healthPoint
               : statIndex == 1 ? mainGun
               : statIndex == 2 ? cannon
                                : drone;
    }

    /// Levels beyond what the ranks up to `rank` allow add nothing.
    static float GetValueWithLevel(int id, int statIndex, int rank, int level);
    /// The levels that a stat may gain within one rank, which must be 0 to 5.
    static int GetMaxLevelPerRank(int rank);
    /// The level at which a stat stops until the next rank.
    static int GetMaxLevel(int rank);
    static float GetMaxStatValue(int id, int statIndex, int rank);
    /// One fuselage fully upgraded, and the best of all fuselages in each stat.
    static SpaceshipBaseStat GetMaxStats(int id);
    static SpaceshipBaseStat GetMaxStats();
};

/// Stats and prices of the fuselages.
namespace DataBalanceSpaceship {

/// The highest power level of a ship in a run.
inline constexpr int MaxPowerPoint = 6;
inline constexpr int NumberStats = 4;

// By fuselage id: the values at level 0, and the levels it comes with.
inline constexpr std::array<SpaceshipBaseStat, 6> AllSpaceshipBaseStats{{
    {3100, 130, 150, 100},
    {3780, 216, 216, 230},
    {5850, 450, 270, 435},
    {4200, 315, 270, 390},
    {3600, 180, 180, 228},
    {7000, 390, 300, 420},
}};
inline constexpr std::array<SpaceshipBaseStat, 6> AllSpaceshipBaseStatsLevel{{
    {0, 0, 0, 0},
    {0, 1, 2, 2},
    {5, 7, 3, 6},
    {3, 4, 3, 5},
    {1, 0, 1, 2},
    {4, 3, 3, 4},
}};

// By rank, the same for every fuselage: what one level gains, and how many levels there are.
inline constexpr std::array<SpaceshipBaseStat, 6> AllSpaceshipStatUpgradeSteps{{
    {200, 6, 6, 6},
    {260, 6, 6, 6},
    {330, 6, 6, 6},
    {420, 6, 6, 6},
    {530, 6, 6, 6},
    {660, 6, 6, 6},
}};
inline constexpr std::array AllSpaceshipStatLevelMax{10, 15, 15, 20, 20, 20};

/// -1 for the fuselage that is not for sale.
int GetRubyUnlockSpaceshipCost(const Equipment& equipment);
float GetBaseCostDelta(int level, int rarity);
/// Gold for going from `level` to the next.
float GetUpgradeStatPrice(int id, int statIndex, int level);
/// The cheapest next level among the stats below the cap of the fuselage's rank; above any purse
/// when all four are at it, so that nothing beckons to an upgrade there is not.
float GetUpgradeStatMinPrice(int id);

/// Rich text: the blueprints held over those that the next rank takes, red when short.
std::string GetStringEquipmentUpgradeCost(int id, int rank);

}  // namespace DataBalanceSpaceship
