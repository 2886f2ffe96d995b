#pragma once

#include "play/projectiles/bullet.h"

class Lightning;

/// An arc that strikes the nearest target, hops on from each one to the nearest other, and then
/// returns to the pool. It may hop back to a target that it has struck.
class BulletLightning final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Strikes at once. `maxTarget` counts the hops after the first strike.
    void Setup(LayerMask targetLayer, float attackRange, int maxTarget, BulletCallback onImpact,
               std::vector<Ref<Node>> excludeFirstTargets);

private:
    Routine CheckAndAttack(LayerMask layers, float range, int hops, BulletCallback onImpact,
                           std::vector<Ref<Node>> excludes);
    Routine IEAttack(Ref<Node> root, Ref<Node> target);

    /// An animator beside it plays "Active" for each strike.
    Ref<Lightning> lightning;
    // The arc's ends, which stay where an enemy was when it died.
    Vec2 start;
    Vec2 end;
};
