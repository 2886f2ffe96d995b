#pragma once

#include "play/projectiles/bullet_linearly.h"

/// Circles round a centre that flies straight.
class BulletCircleMove : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override;
    void SetBullet(const Shot& shot) override;

    /// Radians a second.
    float RotateSpeed = 5;
    float Radius = 0.1f;

private:
    void FrameStep() override;

    Vec2 center;
    /// Runs on from flight to flight.
    float phase = 0;
};
