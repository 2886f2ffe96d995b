#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/equipment.h"
#include "data/save/saved.h"
#include "data/squadron.h"
#include "engine/core/ordered_map.h"

/// The catalogue, the player's gear and blueprints, and the squadrons.
namespace DataSaveEquipments {

inline constexpr int IDSpaceship = ItemId(TypeEquipment::Fuselage);
inline constexpr int IDMainGun = ItemId(TypeEquipment::MainGun);
inline constexpr int IDCannon = ItemId(TypeEquipment::Cannon);
inline constexpr int IDDrone = ItemId(TypeEquipment::Drone);
inline constexpr int MaxSlotSquadron = 3;
inline constexpr int slotsPerSide = 3;
inline constexpr std::array AllFreeMainGunEquipment{1000, 1001, 1005};
inline constexpr int startingLeftGun = 1000;
inline constexpr int startingRightGun = 1005;

/// Records by catalogue id.
using Items = OrderedMap<int, Equipment>;

// The catalogue: every item at level 0 and rank 0. It alone decides an item's rarity.

const Items& DefaultSpaceshipDatas();
const Items& DefaultDatas();
/// A fuselage or a gear item; null for any other id.
const Equipment* FindDefault(int instanceId);

// Gear records

/// 0 until the records have been written for the first time.
inline constexpr Saved<int> EquipmentMaxID{.key = "EquipmentMaxID", .range = SavedRange::amount};

/// All gear as saved, loaded on first use. For a new player that also writes the starting kit.
const Items& Datas();
/// The item as it flies now, with a trial's borrowed upgrades. Cheap enough to call on every hit.
std::optional<Equipment> GetEquipmentData(int instanceId);
void SaveEquipmentData(Equipment equipment);
/// Makes sure that squadron 0 can fly.
void CheckInit();
/// Loads `Datas` again, after the keys were written behind its back.
void ResetStatic();
/// Gives the free main guns, once, to players who began before they were free.
void MigrateFreeMainGuns();

// Ownership of gear, by catalogue id. Fuselages have theirs in `DataSaveSpaceship`.

inline constexpr Saved<std::string, int> DateUnlock{"EQUIPMENT_DATE_UNLOCK_{0}"};

bool IsUnlocked(int id);
void SetUnlocked(int id, bool unlocked, bool isSetDate = true);
/// Owned, or revealed for buying.
bool IsCanUnlock(int id);
void SetIsCanUnlock(int id, bool unlocked);

// These take fuselages too.

bool IsOwned(int instanceId);
/// The badge on an owned item; equipping the item clears it.
bool IsNew(int instanceId);
void SetIsNew(int instanceId, bool isNew);
bool IsEquippedInAnySquadron(int instanceId);

// Blueprints

inline constexpr Saved<int, int> BlueprintEquipment{.key = "BLUEPRINT_EQUIPMENT_{0}",
                                                    .range = SavedRange::amount};
inline constexpr Saved<int, int> BlueprintSpaceship{.key = "BLUEPRINT_SPACESHIP_{0}",
                                                    .range = SavedRange::amount};
/// Those that fit any item of a kind, by `ItemId(kind)`.
inline constexpr Saved<int, int> GeneralBlueprint{.key = "GENARAL_BLUEPRINT_{0}",
                                                  .range = SavedRange::amount};

/// What a fuselage or gear item can be ranked up with.
struct Blueprints {
    int own = 0;
    int general = 0;

    int Total() const { return SaturatedSum(own, general); }
};

Blueprints GetBlueprints(int instanceId);

// Squadrons, by slot index

/// A fuselage id, or none while the player is choosing one.
inline constexpr Saved<int, int> IdSpaceship{
    .key = "GetIdSpaceship{0}",
    .fallback = noItem,
    .range = {noItem, std::ssize(DataBalanceSpaceship::AllSpaceshipBaseStatsLevel) - 1, noItem}};

bool IsSquadronUnlocked(int squadronIndex);
void SetSquadronUnlock(int squadronIndex, bool isUnlocked);
std::vector<int> GetLeftEquipments(int squadronId);
std::vector<int> GetRightEquipments(int squadronId);
void SetLeftEquipments(int squadronId, const std::vector<int>& equipments);
void SetRightEquipments(int squadronId, const std::vector<int>& equipments);
SaveSquadron GetSaveSquadron(int squadronId);
void Save(int squadronId, int idSpaceship, const std::vector<int>& leftEquipments,
          const std::vector<int>& rightEquipments);

/// `idFuselage` is the loadout's fuselage id as it stands.
Squadron ToSquadron(const SaveSquadron& loadout);
/// None for a slot that is not open.
std::array<std::optional<Squadron>, MaxSlotSquadron> GetSquadrons();

}  // namespace DataSaveEquipments
