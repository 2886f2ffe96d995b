/*
 * Launches pooled bullets and clears enemy ones. Both ways to fire end in the overload that takes
 * a copy, which activates the bullet before arming it with the shot. The other helpers join hit
 * callbacks and pass a hit on to a formation.
 */
#include "play/projectiles/bullet.h"

#include "app/pool/pooling_manager.h"
#include "engine/physics/physics.h"

REGISTER_COMPONENT(EventBullet);

Ref<Node> FireBullet(int id, Vec2 position, const Shot& shot, float z) {
    return FireBullet(PoolingManager::GetObject(id, position, z, shot.angle), shot);
}

Ref<Node> FireBullet(const Ref<Node>& copy, const Shot& shot) {
    if (!copy) return {};
    const auto bullet = copy->Get<IBullet>();
    if (!bullet) {
        // The copy has already left the pool, so one without an IBullet is handed back here and
        // the caller gets nothing to keep.
        PoolingManager::PoolObject(copy);
        return {};
    }
    copy->SetActive(true);
    bullet->SetBullet(shot);
    return copy;
}

BulletCallback JoinCallbacks(BulletCallback first, BulletCallback second) {
    // If both are empty the result is empty too, so a caller can still test it before calling.
    if (!first || !second) return first ? first : second;
    return [first = std::move(first), second = std::move(second)](const Ref<Node>& object,
                                                                  Vec2 position) {
        first(object, position);
        second(object, position);
    };
}

bool RevokeEnemyBullet(const Node& object) {
    const auto bullet = object.Get<IBullet>();
    if (!bullet || bullet->GetBulletForce() != BulletForceType::Enemy) return false;
    bullet->Revoke();
    return true;
}

void RevokeEnemyBulletsWithin(Vec2 center, float radius, LayerMask layers) {
    for (const auto& collider : Physics::OverlapCircle(center, radius, layers)) {
        RevokeEnemyBullet(*collider->node);
    }
}

void BulletData::Describe(Fields& fields) {
    fields("id", id)("speed", speed)("lifetime", lifetime)("barrels", barrels)("damage", damage);
}

void EventBullet::OnDestroyed(const Ref<Node>&, Vec2) {
    // Passes on its own node, the bullet, and not the object that was hit.
    if (destroyCallback) destroyCallback(node);
}
