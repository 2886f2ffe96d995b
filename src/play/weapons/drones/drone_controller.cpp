/*
 * Keeps up to four drones mounted on the node's child anchors while the whole wing eases toward
 * its target every frame. `Init` stores the two side templates and the ship's setup and mounts the
 * first pair, so it has to come before the calls that double or start the wing. Each mount goes
 * through `SetDrone`, and attack calls are passed on to the `IAttack` components of the drones
 * mounted at that moment.
 */
#include "play/weapons/drones/drone_controller.h"

#include "data/drone_wing_state.h"
#include "play/ship/loadout.h"
#include "play/weapons/patterns/bullet_gun.h"

namespace {

constexpr Vec2 belowTheScreen{0, -15};
constexpr float BulletAlpha = 0.65f;

void ApplyBulletAlpha(const Node& drone) {
    for (const auto& gun : drone.GetAllInChildren<BulletGun>(Search::All)) {
        gun->spawnBulletAlpha = BulletAlpha;
    }
}

}  // namespace

void DroneController::OnEnable() { node->SetPosition(belowTheScreen); }

void DroneController::Update() {
    // At speed 8 and 60 frames a second, each frame covers 8/60, about 0.13, of the distance left.
    node->SetPosition(Lerp(node->Position(), target->Position(), speed * Time::Delta()));
}

void DroneController::Init(int idSpaceship, const Templates& templates,
                           GunSetupData::Bonus increaseDroneDamage) {
    datas = templates;
    setup.id = idSpaceship;
    setup.increaseDroneDamage = std::move(increaseDroneDamage);
    SetDrones(false);
}

void DroneController::DoubleDrones() {
    SetDrones(true);
    StartAttack();
}

void DroneController::SingleDrones() {
    // Empties slots 2 and 3 only, so the first pair keeps its mounted drones.
    for (size_t slot = datas.size(); slot < guns.size(); ++slot) SetDrone(slot, {});
    DroneWingState::IsDoubled = false;
    StartAttack();
}

void DroneController::SetDrones(bool doubled) {
    for (size_t side = 0; side < datas.size(); ++side) {
        SetDrone(side, datas[side]);
        // Side 1 fills slot 1 and, when doubled, slot 3; otherwise the null template clears slot
        // 3.
        SetDrone(side + datas.size(), doubled ? datas[side] : nullptr);
    }
    DroneWingState::IsDoubled = doubled;
}

void DroneController::SetDrone(size_t slot, const Ref<Node>& droneTemplate) {
    const Ref<Node> anchor = node->Child(static_cast<int>(slot));
    Unmount(guns[slot]);
    anchor->SetActive(static_cast<bool>(droneTemplate));
    guns[slot] = MountWeapon(droneTemplate, anchor, setup);
    if (guns[slot]) ApplyBulletAlpha(*guns[slot]);
}

void DroneController::StartAttack() {
    for (const auto& attack : Attacks()) attack->StartAttack(0);
}

void DroneController::StopAttack() {
    for (const auto& attack : Attacks()) attack->StopAttack();
}

std::vector<Ref<IAttack>> DroneController::Attacks() const {
    std::vector<Ref<IAttack>> attacks;
    for (const auto& drone : guns) {
        if (drone) std::ranges::copy(drone->GetAll<IAttack>(), std::back_inserter(attacks));
    }
    return attacks;
}

void DroneController::SetShown(bool shown) {
    for (const auto& drone : guns) {
        if (drone) drone->SetActive(shown);
    }
}

REGISTER_COMPONENT(DroneController);
