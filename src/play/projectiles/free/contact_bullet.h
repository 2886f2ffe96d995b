#pragma once

#include "engine/physics/collider.h"
#include "play/projectiles/bullet_object.h"
#include "play/projectiles/destroy_border.h"

/// Base of the bullets that move in their own way, have no lifetime and hit by contact alone.
class ContactBullet : public Bullet_Object {
public:
    void Describe(Fields& fields) override;
    void Step() final;
    void OnContactEnter(Collider& other) final;

    void SetBullet(const Shot& shot) override;

protected:
    /// Reports, shows the hit effect and returns to the pool.
    virtual void OnCollide(Collider& hit);
    virtual void OnLeftBorder() { EndFlight(); }
    /// The end without a hit.
    void EndFlight();

    DestroyBorder border = DestroyBorder::None();
    bool effectFollowsTarget = false;

private:
    void DestroyedEffect(const Ref<Node>& hit);

    bool igroneShieldCollider = false;
    /// 0 shows none.
    int fxDestroyIndex = hitSparkId;
    bool collided = false;
};
