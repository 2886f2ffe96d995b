#pragma once

#include "play/projectiles/bullet.h"
#include "play/run/sub_effect.h"

/// An escort craft. It erases the enemy bullets that it touches, and explodes on an enemy or where
/// its flight ends.
class BulletPolice final : public SubEffect {
public:
    void Describe(Fields& fields) override { fields("idDestroyEfx", idDestroyEfx); }
    void OnContactEnter(Collider& other) override { OnContactStay(other); }
    void OnContactStay(Collider& other) override;

    /// `onHit` hears of every collider in the explosion.
    void Setup(LayerMask layers, BulletCallback onHit);
    /// Flies out to the point, then climbs until its speed is spent.
    void Escort(Vec2 point) { Run(IEEscort(point)); }
    /// Explodes and returns to the pool.
    void Revoke();

private:
    Routine IEEscort(Vec2 point);
    Routine IEMoveObject(Vec2 target, float speed);

    int idDestroyEfx = 90005;
    LayerMask layerMask;
    BulletCallback onCollision;
};
