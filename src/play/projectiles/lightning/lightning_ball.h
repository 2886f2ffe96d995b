#pragma once

#include "play/projectiles/lightning/lightning.h"

/// One point of a lightning ball, with an arc for each target that it can hold.
struct BallLightning {
    void Describe(Fields& fields) { fields("point", point)("allLightnings", allLightnings); }

    Ref<Node> point;
    std::vector<Ref<Lightning>> allLightnings;
};

/// Holds up to three targets from each of its points, and keeps hurting them while in range.
class Lightning_Ball : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { listAllTargets.assign(allBallLightning.size(), {}); }
    void Update() override;
    void OnDisable() override;

    void Setup(float dmg, float range);

private:
    using Targets = std::vector<Ref<Node>>;

    void FindEnemies();
    void AttackEnemies();
    void AttackFrom(const BallLightning& source, Targets& targets, bool hurts) const;
    bool CanHold(const Ref<Node>& target) const;

    LayerMask targetLayer;
    std::vector<BallLightning> allBallLightning;
    float ranger = 5;
    float damage = 250;

    std::vector<Targets> listAllTargets;
    double timeToAttack = 0;
};
