/*
 * Turns the item ids of a saved squadron into weapon templates with ranks, and puts clones of
 * those templates on the ship. Slots 0, 1 and 2 of the left and right lists become the main guns,
 * cannons and drones. Parts are cloned inactive, configured and only then switched on, so that
 * they start with their setup or hit handler in place. Drone support is summed separately,
 * straight from the ids.
 */
#include "play/ship/loadout.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/resource_paths.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "play/run/object_collider.h"

namespace {

// A list shorter than the slot gives noItem instead of a read past its end: with one saved weapon,
// slots 1 and 2 both give noItem.
int ItemIn(const std::vector<int>& side, int slot) {
    return slot < std::ssize(side) ? side[slot] : noItem;
}

void ShowOnMount(Node& part) {
    part.SetLocalPosition({});
    part.SetActive(true);
}

}  // namespace

WeaponPair WeaponPair::Of(int leftId, int rightId) {
    WeaponPair pair{.ids = {leftId, rightId}};
    for (size_t side = 0; side < pair.ids.size(); ++side) {
        const int id = pair.ids[side];
        const auto item = id < 0 ? std::nullopt : DataSaveEquipments::GetEquipmentData(id);
        // The id stays in the pair even when its side gets no template, so a filled id does not
        // prove that there is a weapon.
        if (!item) continue;
        pair.templates[side] = Resources::Template(ResourcePaths::Weapon(id));
        pair.ranks[side] = item->rank;
    }
    return pair;
}

Loadout Loadout::Of(const SaveSquadron& squadron) {
    const auto pairIn = [&](int slot) {
        return WeaponPair::Of(ItemIn(squadron.leftEquipments, slot),
                              ItemIn(squadron.rightEquipments, slot));
    };
    return {squadron.idSpaceship, pairIn(0), pairIn(1), pairIn(2)};
}

Ref<Node> MountWeapon(const Ref<Node>& weaponTemplate, const Ref<Node>& mount,
                      const GunSetupData& setup) {
    if (!weaponTemplate) return {};
    const Ref<Node> weapon = weaponTemplate->CloneInactive(mount);
    if (const auto gun = weapon->Get<IGunSetup>()) gun->Setup(setup);
    ShowOnMount(*weapon);
    return weapon;
}

Ref<Node> MountFuselage(int idSpaceship, const Ref<Node>& mount, const Ref<Node>& owner) {
    const Ref<Node> original = Resources::Template(ResourcePaths::Fuselage(idSpaceship));
    if (!original) {
        Log::Error("Failled to load Fuselage {}", idSpaceship + 1);
        return {};
    }
    const Ref<Node> fuselage = original->CloneInactive(mount);
    fuselage->Get<ObjectCollider>()->SetHandler(owner);
    ShowOnMount(*fuselage);
    return fuselage;
}

void Unmount(Ref<Node>& part) {
    if (part) part->DestroyNow();
    part = {};
}

// Adds up the drones whose support is of this type, so two drones giving 0.1 each yield 0.2. A
// drone with no save entry counts at rank 0.
float DroneSupport(const std::array<int, 2>& droneIds, DroneSupportType type) {
    float support = 0;
    for (const int id : droneIds) {
        const DroneSupportData* passive = DataBalanceEquipment::FindDroneSupport(id);
        if (!passive || passive->supportType != type) continue;
        const auto drone = DataSaveEquipments::GetEquipmentData(id);
        support += DataBalanceEquipment::GetDroneSupportAmount(id, drone ? drone->rank : 0);
    }
    return support;
}
