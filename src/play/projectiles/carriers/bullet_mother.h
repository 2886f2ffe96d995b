#pragma once

#include "play/projectiles/bullet.h"

/// Pours enemy bullets backward from its points until it is hidden.
class BulletMother : public Component {
public:
    void Describe(Fields& fields) override { fields("allPoints", allPoints); }

    /// `damage` is a base value, scaled like any enemy's. The volleys keep their own pace, whatever
    /// `rate` says.
    void StartAutoSpawnChild(int idBulletChild, LayerMask targetLayer, float damage, float delay,
                             float rate = 0);

private:
    Routine IEAutoSpawnChild(int idBulletChild, Shot shot, float delay);

    /// A point with children fires from each of those instead.
    std::vector<Ref<Node>> allPoints;
};
