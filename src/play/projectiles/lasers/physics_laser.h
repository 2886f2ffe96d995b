#pragma once

#include <unordered_map>

#include "engine/behaviour.h"
#include "play/projectiles/laser_hit_timer.h"

class Line;
class ObjectCollider;

/// The harm of a drawn laser: a box from an emitter along its up axis, or down if it is mirrored.
/// In every frame in which time runs it ends the enemy bullets inside and reports the targets.
class BoxLaser : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override { CheckLaserCollision(); }

    /// Width and length in world units.
    Vec2 size{1, 20};
    /// Its own node unless given.
    Ref<Node> plasmaPoint;
    LayerMask layerMask;

protected:
    virtual void OnLaserCollided(ObjectCollider& target) = 0;

private:
    void CheckLaserCollision();
};

/// Hits for each tenth of a second of contact.
class Physics_Laser : public BoxLaser {
public:
    void OnDisable() override { hitTimer.Clear(); }

    /// A hit deals `LaserHitRate::DamageScale` times this. Until it is set the laser is harmless.
    void SetDamage(float damage) { damagePerHit = damage * LaserHitRate::DamageScale; }

private:
    void OnLaserCollided(ObjectCollider& target) override;

    float damagePerHit = 0;
    LaserHitTimer hitTimer;
};

/// A laser as wide as its line is drawn, so that a clip need only drive the line.
class BossLaserLinerenderer : public Physics_Laser {
public:
    BossLaserLinerenderer() { size = {0, 30}; }

    void Describe(Fields& fields) override;
    void Update() override;

private:
    Ref<Line> laser;
    float widthMultiplier = 1;
};

/// Hits at the first touch, and again every half second while the target stays inside.
class PhysicsLaserNew : public BoxLaser {
public:
    void Update() override;

    void SetDamage(float damage) { damagePerHit = damage; }

private:
    /// For each target, the game time after which it is hit again.
    using NextHits = std::unordered_map<Ref<Node>, float>;

    void OnLaserCollided(ObjectCollider& target) override;

    float damagePerHit = 0;
    NextHits allEnemies;
    /// Those of the frame before.
    NextHits allTmpEnemies;
};
