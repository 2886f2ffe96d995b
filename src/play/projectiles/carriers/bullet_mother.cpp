/*
 * Waits out a delay, then fires a volley every 0.12 seconds from each point or its children while
 * the component is enabled, building the shot and its hit callback once and changing only the
 * angle between barrels.
 */
#include "play/projectiles/carriers/bullet_mother.h"

#include "data/balance/run/data_balance_enemies.h"
#include "play/run/object_collider.h"

REGISTER_COMPONENT(BulletMother);

namespace {

constexpr float volleyInterval = 0.12f;

}  // namespace

void BulletMother::StartAutoSpawnChild(int idBulletChild, LayerMask targetLayer, float damage,
                                       float delay, float /*rate*/) {
    const auto hurt = [damage](const Ref<Node>& hit, Vec2) {
        ObjectCollider::Hurt(hit, DataBalanceEnemyDamage::GetEnemyDamage(damage));
    };
    const Shot shot{.targetLayer = targetLayer, .speed = 8, .lifetime = 8, .onCollision = hurt};
    Run(IEAutoSpawnChild(idBulletChild, shot, delay));
}

Routine BulletMother::IEAutoSpawnChild(int idBulletChild, Shot shot, float delay) {
    co_await Seconds(delay);
    // Looked at only between volleys, so a volley once begun is fired from all points.
    while (IsEnabled()) {
        for (const auto& point : allPoints) {
            const auto barrels = point->ChildCount() > 0 ? point->Children() : std::vector{point};
            for (const auto& barrel : barrels) {
                // Half a turn from the barrel's own angle: one at 90 fires at 270.
                shot.angle = barrel->Angle() + 180;
                FireBullet(idBulletChild, barrel->Position(), shot, barrelShotZ);
            }
        }
        co_await Seconds(volleyInterval);
    }
}
