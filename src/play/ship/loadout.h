#pragma once

#include <array>

#include "data/equipment.h"
#include "engine/behaviour.h"
#include "play/weapons/weapon_interfaces.h"

/// Pairs of weapons are [left, right].
constexpr int SideIndex(bool isRight) { return isRight ? 1 : 0; }

/// The two weapons of one kind.
struct WeaponPair {
    /// By catalogue id. An unknown item, or one without a template, leaves its side empty.
    static WeaponPair Of(int leftId, int rightId);

    bool HasAny() const { return templates[0] || templates[1]; }

    std::array<int, 2> ids{noItem, noItem};
    std::array<Ref<Node>, 2> templates;
    std::array<int, 2> ranks{};
};

/// All that a ship is built from.
struct Loadout {
    static Loadout Of(const SaveSquadron& squadron);

    int idSpaceship = noItem;
    WeaponPair mainGuns;
    WeaponPair cannons;
    WeaponPair drones;
};

/// A copy of a weapon's template on its mount, set up and shown but not yet firing. Empty for an
/// empty template.
Ref<Node> MountWeapon(const Ref<Node>& weaponTemplate, const Ref<Node>& mount,
                      const GunSetupData& setup);

/// A copy of a fuselage on its mount, with a hit-box that answers for `owner`. Empty, with an
/// error in the log, when there is no such fuselage.
Ref<Node> MountFuselage(int idSpaceship, const Ref<Node>& mount, const Ref<Node>& owner);

/// Takes a weapon or a fuselage off the ship at once, and forgets it.
void Unmount(Ref<Node>& part);

/// What the drones add to the ship by being equipped, as a share.
float DroneSupport(const std::array<int, 2>& droneIds, DroneSupportType type);
