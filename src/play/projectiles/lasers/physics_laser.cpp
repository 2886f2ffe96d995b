/*
 * Lets box-shaped lasers hurt what they cover. `CheckLaserCollision` sweeps a box ahead of the
 * emitter and hands targets to `OnLaserCollided`, where the subclasses set the pace:
 * `Physics_Laser` asks its hit timer, while `PhysicsLaserNew` keeps a time for each target.
 * `BossLaserLinerenderer` first matches the box to the drawn line's width.
 */
#include "play/projectiles/lasers/physics_laser.h"

#include "engine/render/effects/stroke.h"
#include "play/projectiles/sweep.h"

REGISTER_COMPONENT(Physics_Laser, BossLaserLinerenderer, PhysicsLaserNew);

namespace {

constexpr float chargeLaserInterval = 0.5f;

}  // namespace

void BoxLaser::Describe(Fields& fields) {
    fields("size", size)("plasmaPoint", plasmaPoint)("layerMask", layerMask);
}

void BoxLaser::CheckLaserCollision() {
    if (size.x <= 0 || size.y <= 0 || Time::Delta() == 0) return;
    const Node& emitter = plasmaPoint ? *plasmaPoint : *node;
    // A negative y scale points the box the other way; moving its centre by half its length puts
    // the near edge at the emitter.
    const Vec2 facing = emitter.Scale().y > 0 ? emitter.Up() : -emitter.Up();
    const Vec2 center = emitter.Position() + facing * (size.y / 2);
    Sweep(Physics::OverlapBox(center, size, emitter.Angle(), layerMask),
          [this](ObjectCollider& target) { OnLaserCollided(target); });
}

void Physics_Laser::OnLaserCollided(ObjectCollider& target) {
    if (damagePerHit > 0 && hitTimer.TryHit(target.node)) {
        ObjectCollider::Hurt(target.node, damagePerHit, true);
    }
}

void BossLaserLinerenderer::Describe(Fields& fields) {
    fields("laser", laser)("widthMultiplier", widthMultiplier);
    Physics_Laser::Describe(fields);
}

void BossLaserLinerenderer::Update() {
    size.x = laser->width * widthMultiplier;
    Physics_Laser::Update();
}

void PhysicsLaserNew::Update() {
    // A pause must not count as leaving the beam.
    if (Time::Delta() == 0) return;
    // After the swap, last frame's targets lie in `allTmpEnemies`, and only those touched again
    // are carried over, so one that leaves and returns is hit at once.
    allEnemies.swap(allTmpEnemies);
    allEnemies.clear();
    BoxLaser::Update();
}

void PhysicsLaserNew::OnLaserCollided(ObjectCollider& target) {
    if (damagePerHit <= 0) return;
    // Carries the stored time over with the entry. A hit at 3.0 s stores 3.5, so the next must
    // come later than that.
    allEnemies.insert(allTmpEnemies.extract(target.node));
    const auto [entry, isNew] = allEnemies.try_emplace(target.node);
    if (!isNew && entry->second >= Time::Now()) return;
    entry->second = Time::Now() + chargeLaserInterval;
    ObjectCollider::Hurt(target.node, damagePerHit, true);
}
