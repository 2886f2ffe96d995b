#pragma once

#include "play/projectiles/bullet_object.h"
#include "play/projectiles/destroy_border.h"

/// Base of what flies nose first, steers after a target and explodes on contact or at its end.
class Missile : public Bullet_Object {
public:
    void Describe(Fields& fields) override;
    void Step() final;
    void Update() final;
    void OnContactEnter(Collider& other) override;

    void SetBullet(const Shot& shot) override;

protected:
    /// In every physics step without a target.
    virtual void GetRandomTarget() {}
    /// The speed of this frame; asked once a frame.
    virtual float NextSpeed() { return bulletInfo.startSpeed; }
    /// After every frame's move.
    virtual void Steer() = 0;

    void OnCollide(const Ref<Node>& hit);
    float DistanceToTarget() const { return Distance(node->Position(), target->Position()); }
    bool IsTimeLockedCheckTarget() const { return isLocked && Time::Now() > timeToLockAngle; }

    /// The turn rate at launch: the share of the way to its aim that it turns in a second.
    float lerpAngle = 15;
    /// This near its target, a missile that `isHoming` turns harder with every frame.
    float radiusFree = 2;
    bool isHoming = true;
    /// Stops turning at `timeToLockAngle`.
    bool isLocked = false;
    DestroyBorder border;

    float spdLerp = 0;
    float timeToLockAngle = 0;
    float lifeTime = 0;
    bool throughShield = false;

private:
    void DestroyedEffect();

    std::vector<int> allDestroyEffects{91001, 91002, 91003};
    bool actived = false;
};
