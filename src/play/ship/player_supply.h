#pragma once

#include "engine/behaviour.h"

class BulletZapper;
class ParticleSystem;

/// What the ship shows of its supplies, and the dead ray.
class PlayerSupply : public Component {
public:
    void Describe(Fields& fields) override;

    void CollectSupply(int id, int lv);
    /// Starts the ray for the rest of the run; later calls only change its size.
    void AttackDeadRay(int lv);

private:
    Ref<ParticleSystem> fxCollectSuply;
    // Each has a child for every level of its damage supply.
    Ref<Node> parentDmgMainGun;
    Ref<Node> parentDmgCannon;
    std::vector<Ref<Node>> allParentDmgDrone;
    Ref<BulletZapper> deadRay;
};
