/*
 * Caches the saved level, rank and damage factor of the weapon's item until the save's revision or
 * the ship's id changes.
 */
#include "play/weapons/equipped_weapon.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/save/data_save_equipments.h"
#include "platform/preferences.h"

const EquippedWeapon::SavedUpgrades& EquippedWeapon::Upgrades() const {
    const uint64_t revision = platform::Preferences::Revision();
    if (!upgrades || upgrades->revision != revision || upgrades->spaceshipId != ship.id) {
        const auto item = DataSaveEquipments::GetEquipmentData(idEquipment).value_or(Equipment{});
        // The damage is asked for a base of 1, so the result serves as a factor for any base.
        upgrades = {revision, ship.id, item.level, item.rank,
                    DataBalanceEquipment::GetEquipmentDamage(ship.id, idEquipment, 1, item.level)};
    }
    return *upgrades;
}
