#pragma once

#include "engine/behaviour.h"

/// When shown, it winds up, darts to its target and back, and then goes to its end point.
class BulletParabol : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Run(IEParabolAttack()); }

    /// Set once the whole flight is over.
    bool IsReady = false;

private:
    Routine IEParabolAttack();
    Routine DartTo(Vec2 targetPos);

    Ref<Node> target;
    Ref<Node> endPoint;
    float atkspeed = 2.5f;
    /// Points its x axis the way it flies.
    bool rotate = false;

    /// Along x. It first shrinks by many orders of magnitude, further than a float reaches.
    double speed = 0;
    float growthPerFrame = 0;
};
