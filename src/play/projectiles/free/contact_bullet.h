#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "play/projectiles/bullet_object.h"
#include "play/projectiles/destroy_border.h"

/// Base of the bullets that move in their own way, have no lifetime and hit by contact alone.
class ContactBullet : public Bullet_Object {
public:
    void Describe(Fields& fields) override;
    void Step() final;
    void OnContactEnter(Collider& other) final;
    void OnDisable() override { lastStepPosition.reset(); }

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
    /// Something else may move it farther in a frame than it is wide, past a target that no two
    /// steps' contacts would see it touch; so each step also looks along the way it came.
    void HitOnTheWayFlown();
    void DestroyedEffect(const Ref<Node>& hit);

    bool igroneShieldCollider = false;
    /// 0 shows none.
    int fxDestroyIndex = hitSparkId;
    bool collided = false;
    std::optional<Vec2> lastStepPosition;
};
