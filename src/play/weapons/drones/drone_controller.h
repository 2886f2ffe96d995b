#pragma once

#include <array>

#include "engine/behaviour.h"
#include "play/weapons/weapon_interfaces.h"

/// The wing that trails the ship. Both sides' drones fly and fire whichever side is active. Its
/// four children are their anchors: left, right, and the same again for the doubles.
class DroneController final : public Component {
public:
    using Templates = std::array<Ref<Node>, 2>;

    void Describe(Fields& fields) override { fields("target", target)("speed", speed); }
    void OnEnable() override;
    void Update() override;

    /// Builds the drones anew. They wait for `StartAttack`.
    void Init(int idSpaceship, const Templates& templates, GunSetupData::Bonus increaseDroneDamage);
    // Both start the drones.
    void DoubleDrones();
    void SingleDrones();

    void StartAttack();
    void StopAttack();
    void OnDeath() { SetShown(false); }
    void OnReborn() { SetShown(true); }

private:
    /// Replaces the slot's drone; an empty template only removes it.
    void SetDrone(size_t slot, const Ref<Node>& droneTemplate);
    void SetDrones(bool doubled);
    void SetShown(bool shown);
    std::vector<Ref<IAttack>> Attacks() const;

    Ref<Node> target;
    /// The share of its lag that the wing makes up in a second.
    float speed = 8;

    Templates datas;
    GunSetupData setup;
    std::array<Ref<Node>, 4> guns;
};
