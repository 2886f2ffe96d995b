#pragma once

#include "app/pool/object_pool.h"
#include "play/projectiles/bullet.h"

/// The start values of one flight, after the slow zone's factor.
struct BulletInfo {
    LayerMask targetLayer;
    float startSpeed = 0;
    float startLifetime = 0;
    float startAngle = 0;
};

/// Base of every pooled bullet: it keeps the flight's values and reports to the shooter.
class Bullet_Object : public SubObject, public IBullet {
public:
    void Describe(Fields& fields) override;

    void SetBullet(const Shot& shot) override;
    void Revoke() final;
    BulletForceType GetBulletForce() const final { return force; }
    LayerMask GetTargetLayer() const { return bulletInfo.targetLayer; }
    /// Parks the bullet where it is, for good. Only the straight bullets know how to.
    virtual void SetStaticBullet() {}

protected:
    static constexpr int hitSparkId = 90003;

    /// Whether the collider is one to hit.
    bool IsTarget(const Collider& other, bool passesShields) const;
    /// Calls `onCollision`, and keeps it for further hits.
    void ReportHit(const Ref<Node>& hit);
    /// Calls `onCollision` for the last time in this flight.
    void ReportLastHit(const Ref<Node>& hit);
    /// Calls `onDestroy`, at most once a flight.
    void ReportEnd();
    void ReturnToPool();
    /// For a flight that is a routine. It activates the bullet, as routines need.
    void FlyAlong(Routine flight);

    BulletInfo bulletInfo;
    Ref<Node> target;
    BulletCallback onCollision;
    BulletCallback onDestroy;

private:
    BulletForceType force = BulletForceType::Enemy;
    bool igroneRevoke = false;
};
