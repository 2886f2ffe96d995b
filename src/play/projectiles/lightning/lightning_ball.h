#pragma once

#include "play/projectiles/lightning/lightning.h"
#include "play/run/object_interfaces.h"

/// One point of a lightning ball, with an arc for each target that it can hold.
struct BallLightning {
    void Describe(Fields& fields) { fields("point", point)("allLightnings", allLightnings); }

    Ref<Node> point;
    /// At least three.
    std::vector<Ref<Lightning>> allLightnings;
};

/// Holds up to three targets from each of its points, and hurts them every 0.02 s of its own
/// time while they stay within its reach.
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
    /// Of each point's search, and of the hold round the ball's own centre.
    float ranger = 5;
    Damager damager{250};

    std::vector<Targets> listAllTargets;
    float timeToAttack = 0;
    /// Its own clock, which stands while it is hidden or the game is paused.
    float time = 0;
};
