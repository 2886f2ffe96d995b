#pragma once

class ObjectCollider;

/// The damage of skills and talents: a share of the target's full health, with a floor.
struct ShareDamage {
    float Against(const ObjectCollider& target) const;

    float damageMin = 0;
    float damagePercent = 0;
    float damageMinBoss = 0;
    float damagePercentBoss = 0;
};
