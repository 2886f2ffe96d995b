#pragma once

class ObjectCollider;

/// The damage of skills and talents: a share of the target's full health, with a floor.
struct ShareDamage {
    float Against(const ObjectCollider& target) const;

    float min = 0;
    float percent = 0;
    float bossMin = 0;
    float bossPercent = 0;
};
