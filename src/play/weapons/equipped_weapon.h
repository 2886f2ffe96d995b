#pragma once

#include <cstdint>
#include <optional>

#include "engine/behaviour.h"
#include "play/weapons/weapon_interfaces.h"

/// A mixin for a weapon that is a gear item: it knows its ship, and how hard the player's upgrades
/// make it hit.
class EquippedWeapon : public IGunSetup {
public:
    void Setup(const GunSetupData& gunSetupData) override { ship = gunSetupData; }

    // Of the saved item; 0 when there is none.
    int RankEquipment() const { return Upgrades().rank; }

protected:
    ~EquippedWeapon() = default;

    void DescribeEquipment(Fields& fields) { fields("idEquipment", idEquipment); }
    /// A base damage raised by the item's level and the fuselage's stat, but by no bonus of the
    /// run.
    float EquipmentDamage(float baseDamage) const { return baseDamage * Upgrades().damageFactor; }

    GunSetupData ship;
    int idEquipment = -1;

private:
    struct SavedUpgrades {
        uint64_t revision = 0;
        int spaceshipId = 0;
        int level = 0;
        int rank = 0;
        float damageFactor = 1;
    };

    /// Read anew only when the save has changed: a weapon asks hundreds of times a second.
    const SavedUpgrades& Upgrades() const;

    mutable std::optional<SavedUpgrades> upgrades;
};
