/*
 * Holds what a bullet's kinds of flight have in common. SetBullet copies the shot into the bullet,
 * and the report methods later call the shooter back from those copies. Reports that may come only
 * once empty their callback before calling it.
 */
#include "play/projectiles/bullet_object.h"

#include "app/pool/pooling_manager.h"
#include "data/stages/data_balance_maps.h"
#include "engine/physics/collider.h"

void Bullet_Object::Describe(Fields& fields) { fields("igroneRevoke", igroneRevoke); }

void Bullet_Object::SetBullet(const Shot& shot) {
    force = shot.force;
    target = shot.target;
    onCollision = shot.onCollision;
    onDestroy = shot.onDestroy;
    // A slowed bullet lives longer, so it flies as far.
    const float pace =
        force == BulletForceType::Enemy ? DataBalanceMaps::GetEnemyBulletSpeedMultiple() : 1;
    // At a factor of 0.5, speed 6 for 8 seconds becomes 3 for 16, which is 48 units either way.
    bulletInfo = {shot.targetLayer, shot.speed * pace, shot.lifetime / pace, shot.angle};
    node->SetAngle(shot.angle);
    // A pooled bullet may be fired at other layers each time, so its colliders are set anew.
    for (const auto& collider : node->GetAll<Collider>()) collider->touches = shot.targetLayer;
}

void Bullet_Object::Revoke() {
    if (!igroneRevoke) ReturnToPool();
}

bool Bullet_Object::IsTarget(const Collider& other, bool passesShields) const {
    return other.node != node && bulletInfo.targetLayer.Has(other.node->GetLayer()) &&
           !(passesShields && IsShield(*other.node));
}

void Bullet_Object::ReportHit(const Ref<Node>& hit) {
    // A copy, since what the hit sets off may revoke this bullet and fire it anew.
    if (const BulletCallback report = onCollision) report(hit, node->Position());
}

void Bullet_Object::ReportLastHit(const Ref<Node>& hit) {
    // Emptied before the call, so a callback that arms this bullet again does not lose the new
    // one.
    if (const auto report = std::exchange(onCollision, nullptr)) report(hit, node->Position());
}

void Bullet_Object::ReportEnd() {
    if (const auto report = std::exchange(onDestroy, nullptr)) report(node, node->Position());
}

void Bullet_Object::ReturnToPool() { PoolingManager::PoolObject(node); }

void Bullet_Object::FlyAlong(Routine flight) {
    node->SetActive(true);
    // Ends a routine left from an earlier flight, which would otherwise move the bullet too.
    StopRoutines();
    Run(std::move(flight));
}
