#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/equipment.h"

/// What gear costs, what it deals and how the menus describe it. An item levels up for gold until
/// the cap of its rank, then ranks up for blueprints.
namespace DataBalanceEquipment {

inline constexpr std::array AllMaxLevelPerRanks{10, 20, 30, 40, 50, 60};
/// The highest rank in the tables, and the highest that a player can reach.
inline constexpr int RankMax = AllMaxLevelPerRanks.size() - 1;
inline constexpr int RankUpCap = 4;
/// Seconds between the volleys of a cannon's multi-shot.
inline constexpr float timeRateCannon = 0.2f;

// Prices and upgrades

/// On gold prices: 1, 2, 3, 4, 6.
constexpr int RarityMultiplier(int rarity) { return (rarity * 6 + 6) / 5; }
int GetMaxLevel(int rank);
/// Of a gear item; 0 for any other id.
int GetRarityWithID(int id);

int GetGoldUpgradeEquipmentCost(const std::optional<Equipment>& equipment);
/// Levels cost gold only.
constexpr int GetBlueprintEquipmentCost(const Equipment& /*equipment*/) { return 0; }
int GetBlueprintUpgradeEquipmentRankCost(const Equipment& equipment);
int GetBlueprintSpaceshipCost(int rank);
// Ranks cost blueprints only: the ruby tables hold a price of 0 for every rank.
int GetRubyUpgradeEquipmentRankCost(const Equipment& equipment);
int GetRubyUpgradeSpaceshipCost(int id, int rank);
/// At the end of the tables: rank 6 for gear, 5 for a fuselage.
bool IsMaxRankEquipment(int rank);
bool IsMaxRankSpaceship(int rank);
/// -1 for the drone that is not for sale.
int GetRubyUnlockEquipmentCost(const Equipment& equipment);

/// Gear or fuselage.
bool IsCanLevelUpWithGold(int instanceId);
bool IsCanRankUpEquipment(int instanceId);
bool IsCanRankUpSpaceship(int id);
/// The first upgrade that the beginners' guide points at on an equipped item, judged by the prices
/// of a fresh item of its rarity: a level below the cap, else a rank once the level is at the cap.
enum class UpgradeHint { None, LevelUp, RankUp };
UpgradeHint GetUpgradeHint(int instanceId);
/// Whether to point the player at an upgrade in squadron 0 before a hard stage.
bool IsCanFocusUpgrade();

// Offers, for gear and fuselages

/// The item is in a combo pack that is on sale.
bool IsHasSale(int id);
/// The offer that raises an owned item straight to `RankUpCap`.
bool IsCanBuyUpMax(int instanceId);
void GrantUpMax(int instanceId);
/// What the offer saves over buying the missing blueprints: 0 to 90 in steps of 5.
int GetUpMaxSavingPercent(int instanceId);

// Squadron slots

inline constexpr std::array AllRequiredStageToUnlockSquadron{0, 7, 30};
inline constexpr std::array AllRequiredOwnedSpaceshipToUnlockSquadron{1, 1, 1};
/// It comes with the second slot.
inline constexpr int FuselageIdForSquadron2 = 4;

int GetCountOwnedSpaceship();
int GetRubyCostUnlockSquadron(int squadronIndex);
bool IsCanUnlockSquadron(int squadronIndex);
/// Opens a slot that costs nothing and is due. True when it did.
bool TryAutoUnlockFreeSquadron(int squadronIndex);
/// Fills a squadron's empty fuselage slot, unless an earlier squadron flies that fuselage.
void AutoEquipFuselage(int squadronIndex, int idSpaceship);

// In a run

/// One hit of a weapon at level `lv` on that fuselage, before the run's own bonuses.
float GetEquipmentDamage(int idSpaceship, int idEquipment, float baseDmg, int lv);
// Simpler figures, which no weapon uses.
constexpr int BaseDamage(TypeEquipment /*type*/, int /*id*/) { return 100; }
int GetEquipmentDamage(const Equipment& equipment);
constexpr float GetEquipmentDamageAdd(float baseDmg, int /*lv*/) { return baseDmg * 0.15f; }
/// The passive of a drone at rank 0; null for any other id.
const DroneSupportData* FindDroneSupport(int instanceId);
float GetDroneSupportAmount(int instanceId, int rank);
/// What each rank adds to a drone's passive, by its rarity.
float GetDroneSupportPerStar(int rarity);

// On the equipment screens

int GetPowerScore(const std::optional<Equipment>& equipment);
/// After one more level or, at the cap, one more rank; -1 when there is neither.
int GetNextUpgradePowerScore(const std::optional<Equipment>& equipment);
/// Fully upgraded; at least 1, so that it can be divided by.
int GetMaxPowerScore(const std::optional<Equipment>& equipment);
/// From the weapon's data asset; none when it has none.
std::optional<GunBaseInfo> GetGunInfo(const Equipment& equipment);
/// An estimate of damage per second (per firing for a cannon), to tune weapons against the scores.
float GetEffectiveOutput(const Equipment& item, int level, int rank);

/// In the player's language.
std::vector<std::string> GetEquipmentTraits(const Equipment& equipment);
/// Rich text: what each star gives, and a drone's passive. Empty for a fuselage.
std::string GetStarBonusDescription(const Equipment& equipment);
/// Rich text: the price of the next level and of the next rank, red when the player is short.
std::string GetStringEquipmentUpgradeCost(const Equipment& equipment);
std::string GetStringEquipmentUpgradeRankCost(const Equipment& equipment);
/// Gear gains no experience from books, so there is no such price to show.
constexpr std::optional<std::string> GetStringEquipmentBookEXPCost(const Equipment& /*equipment*/) {
    return std::nullopt;
}
/// The kind in the player's language: "Main gun".
std::string GetStringName(TypeEquipment typeEquipment);

}  // namespace DataBalanceEquipment
