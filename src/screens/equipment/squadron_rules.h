#pragma once

#include "data/equipment.h"

/// One of a squadron's six places for gear.
struct SlotPlace {
    /// 0 for the main gun, 1 for the cannon, 2 for the drone.
    int index = 0;
    bool isRight = false;

    TypeEquipment Kind() const { return static_cast<TypeEquipment>(index + 1); }
    friend bool operator==(SlotPlace, SlotPlace) = default;
};

inline constexpr int mainGunSlot = 0;
inline constexpr int cannonSlot = 1;
inline constexpr int droneSlot = 2;

/// Fitting gear to the saved squadrons.
namespace SquadronRules {

/// How many slots of all the squadrons one owned item may fill.
inline constexpr int copiesPerItem = 2;

int ItemAt(int squadronIndex, SlotPlace place);
bool HasAnyEquipment(int squadronIndex);
/// The copies that the other squadrons leave to this one.
int CopiesLeftFor(int squadronIndex, int instanceId);

/// Saves the item, or `noItem`, into the slot. Refuses one copy too many.
bool TryPlace(int squadronIndex, SlotPlace place, int instanceId);
/// `noItem` leaves the squadron without one.
void SetFuselage(int squadronIndex, int idSpaceship);
/// Each of the two takes the other's fuselage and gear.
void Swap(int first, int second);
void RemoveAll(int squadronIndex);
/// Fills all six slots with the best that is free, preferring two different items to a pair.
void QuickEquip(int squadronIndex);

}  // namespace SquadronRules
