#pragma once

#include "play/projectiles/bullet_linearly.h"

/// Stands where it is armed until `SetBulletPlayer` sends it on a curve that rises over a point;
/// from there it flies on along its start heading.
class Bullet_Player7 : public Bullet_Linearly {
public:
    void SetBullet(const Shot& shot) override;
    void SetBulletPlayer(Vec2 point) { FlyAlong(MoveBullet(point)); }

private:
    Routine MoveBullet(Vec2 point);
    void FrameStep() override;
    void OnCollide(Collider& hit) override;
    bool OnCastHit(Collider& hit, Vec2 landing) override;

    /// The curve is over, and the straight flight has begun.
    bool moveLinear = false;
};
