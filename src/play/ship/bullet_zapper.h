#pragma once

#include "engine/behaviour.h"

class Line;

/// Whenever it is charged, strikes the nearest enemy bullet with a ray and a clearing shockwave.
class BulletZapper : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;

    /// The next strike need not wait.
    void Recharge() { timeToActive = 0; }

    float timeCharge = 5;
    float scaleShockwave = 1;

private:
    Ref<Node> GetNearestBullet() const;
    Routine IEClearBullet(Vec2 position);

    Ref<Line> line;
    LayerMask layerBullet;
    int idShockwave = 0;

    float timeToActive = 0;
    RoutineHandle ray;
};
