#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

/// The upgrades that crates bring during a run.
namespace SupplyId {
enum : int {
    SuperPower,
    PowerLevel,
    MainGunDamage,
    Heal,
    MaxHealth,
    Shockwave,
    RotatingShield,
    DroneDamage,
    DoubleDrones,
    CannonDamage,
    CannonShot,
    DeadRay,
    SuperDrones,
};
}

/// One row of a supply table.
struct DataItemSupplies {
    int id = 0;
    int maxLevel = 0;
    int minRandomStartLevel = 0;
    int maxRandomStartLevel = 0;  // excluded, unless it equals the lowest
    int chapter = 0;              // offered once this chapter is unlocked
};

/// A supply as offered or held in one run.
struct DataItemSuppliesIngame {
    int id = 0;
    int level = 0;          // 0 while not yet taken
    bool oneLevel = false;  // it always starts at the same level

    friend bool operator==(const DataItemSuppliesIngame&, const DataItemSuppliesIngame&) = default;
};

/// Which supplies the run that is set up drops, how often, and what they are worth.
namespace DataBalanceItems {

/// Supplies picked per drop.
inline constexpr int NumberRandom = 1;
/// The supplies that show a level. Only these stop being offered above their highest one.
inline constexpr std::array<int, 9> ListSupplyDisplay = {
    SupplyId::MainGunDamage,  SupplyId::MaxHealth,   SupplyId::Shockwave,
    SupplyId::RotatingShield, SupplyId::DroneDamage, SupplyId::DoubleDrones,
    SupplyId::CannonDamage,   SupplyId::CannonShot,  SupplyId::DeadRay,
};
/// The most of those that may take part in one pick.
inline constexpr int MaxItemDisplay = 4;
/// While this is 0 or more, only that supply is offered.
inline int idItemTest = -1;

// Seconds before the first pickup of a kind.
inline constexpr float TimeStartLvUp = 8;
inline constexpr float TimeStartHp = 17;
float TimeStartSuperUp();

// The least seconds between two pickups of a kind.
inline constexpr float TimeMinDmgMaingun = 20;
inline constexpr float TimeMinShockwave = 15;
inline constexpr float TimeMinArmor = 18;
inline constexpr float TimeMinDmgDrone = 12;
inline constexpr float TimeMinX2Drone = 16;
inline constexpr float TimeMinDmgCannon = 12;

// Seconds to the next pickup of a kind, drawn anew on each call.
float TimeNextLvUp();
float TimeNextSuperUp();
float TimeNextMinHp();
float GetNextTimeDrop(int suppliesShown);

bool IsTrial();
/// One of the first stages at their easiest, which offer only a few supplies.
bool IsFixedTableStage();
int MaxScreenItems();
std::span<const DataItemSupplies> GetAllDataItems();
int GetSupplyWeight(int id);
constexpr bool IsTimedSupply(int id) { return id == SupplyId::DoubleDrones; }

/// The supplies to drop now; none when nothing is left to offer. `states` has one entry for each
/// row of `GetAllDataItems`, in the same order.
std::vector<DataItemSuppliesIngame> GetRandomItems(std::span<const DataItemSuppliesIngame> states,
                                                   std::span<const int> ignoredIds,
                                                   std::span<const int> maxedIds);

std::string GetSupplyName(int id, int level);
std::string GetSupplyInfo(int id, int level);

// Bonuses, as a share of the ship's own value.
constexpr float GetMainGunIncreaseDamage(int level) { return 0.15f * level; }
constexpr float GetCannonIncreaseDamage(int level) { return 0.2f * level; }
constexpr float GetDroneIncreaseDamage(int level) { return 0.25f * level; }
constexpr float GetIncreaseMaxHealthPoint(int level) { return 0.268f * level; }

constexpr float GetScaleDeadRayShockwave(int level) { return (0.092f * level + 0.29f) * 0.6f; }
constexpr float GetShockwaveScale(int level) { return 1.25f + 0.2f * level; }
/// The chance, in percent, that a shockwave goes off.
constexpr float GetShockwaveRate(int level) { return 20 + 2.f * level; }

// A shockwave deals the larger of a minimum and a share of the target's maximum health.
constexpr float ShockwaveDamage(int level, float base) { return (1 + 0.23f * level) * base * 0.7f; }
constexpr float GetShockWaveDamageMin(int level) { return ShockwaveDamage(level, 6800); }
constexpr float GetShockWaveDamagePercent(int level) { return ShockwaveDamage(level, 0.009f); }
constexpr float GetShockWaveDamageBossMin(int level) { return ShockwaveDamage(level, 0); }
constexpr float GetShockWaveDamageBossPercent(int level) { return ShockwaveDamage(level, 0.0012f); }

}  // namespace DataBalanceItems
