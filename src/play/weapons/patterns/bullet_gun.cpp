/*
 * Builds shots from a weapon's bullet data and fires pooled bullets with them. InitData must come
 * first, as it stores the data, the target layers and the first bullet's id that the patterns rely
 * on. Launch by id takes a copy from the pool and hands it to the other Launch, which fades it and
 * then fires it.
 */
#include "play/weapons/patterns/bullet_gun.h"

#include "app/pool/pooling_manager.h"
#include "engine/render/drawable.h"

/// A tint of its own kind, so that it leaves one on the bullet's template alone.
class BulletTintMarker final : public Tint {};

REGISTER_COMPONENT(BulletTintMarker);

void BulletAlphaUtils::Apply(const Ref<Node>& bullet, float alpha) {
    if (!bullet) return;
    // At full alpha no marker is added, but one left from an earlier fade is set back to 1, or a
    // reused copy would stay faint.
    const auto marker =
        alpha < 1 ? bullet->GetOrAdd<BulletTintMarker>() : bullet->Get<BulletTintMarker>();
    if (marker) marker->alpha = std::min(alpha, 1.f);
}

void BulletGun::InitData(const GunBulletData* newData, std::optional<LayerMask> targetLayer) {
    data = newData;
    m_targetLayer = targetLayer.value_or(data ? data->targetLayer : LayerMask{});
    idBullet = BulletIdAt(0);
}

int BulletGun::BulletIdAt(int index) const {
    // The index must not be negative. One past the end, an empty entry or a template without
    // IPooling gives noBullet.
    if (!data || index >= std::ssize(data->bullets) || !data->bullets[index]) return noBullet;
    const auto pooling = data->bullets[index]->Get<IPooling>();
    return pooling ? pooling->GetID() : noBullet;
}

Shot BulletGun::MakeShot(float angle, const BulletCallbacks& callbacks) const {
    return {.force = BulletForceType::Ally,
            .targetLayer = m_targetLayer,
            .speed = data ? data->speedBullet : 0,
            .lifetime = data ? data->lifeTime : 0,
            .angle = angle,
            .onCollision = callbacks.onCollided,
            .onDestroy = callbacks.onDestroyed};
}

Ref<Node> BulletGun::Launch(int id, Vec2 position, float z, const Shot& shot) const {
    if (id == noBullet) return {};
    return Launch(PoolingManager::GetObject(id, position, z, shot.angle), shot);
}

Ref<Node> BulletGun::Launch(const Ref<Node>& copy, const Shot& shot) const {
    BulletAlphaUtils::Apply(copy, spawnBulletAlpha);
    return FireBullet(copy, shot);
}
