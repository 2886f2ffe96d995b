/*
 * Strikes the enemy bullet nearest to the ship, then waits out a charge. Update picks the target
 * and sets the next time, while a routine draws the ray and a shockwave bursts at the bullet's
 * place.
 */
#include "play/ship/bullet_zapper.h"

#include "engine/render/effects/stroke.h"
#include "play/projectiles/energy_shockwave.h"
#include "play/ship/enemy_bullets_in_view.h"

namespace {

constexpr float rayDuration = 0.5f;

}  // namespace

void BulletZapper::Describe(Fields& fields) {
    fields("line", line)("layerBullet", layerBullet)("idShockwave", idShockwave);
    fields("timeCharge", timeCharge);
}

void BulletZapper::Update() {
    if (Time::Now() <= timeToActive) return;
    const Ref<Node> bullet = GetNearestBullet();
    // With nothing to strike the charge is kept, so a bullet that appears later is hit without a
    // wait.
    if (!bullet) return;

    timeToActive = Time::Now() + timeCharge;
    Restart(ray, IEClearBullet(bullet->Position()));
    Energy_Shockwave::Burst(idShockwave, bullet->Position(), {layerBullet}, scaleShockwave);
}

void BulletZapper::OnDisable() {
    ray.Stop();
    // A stopped routine does not reach its last line, so the ray is hidden here.
    line->node->SetActive(false);
}

Ref<Node> BulletZapper::GetNearestBullet() const {
    const auto bullets = EnemyBulletsInView(layerBullet);
    const auto nearest = std::ranges::min_element(bullets, {}, [this](const Ref<Node>& bullet) {
        return Distance(bullet->Position(), node->Position());
    });
    return nearest == bullets.end() ? nullptr : *nearest;
}

Routine BulletZapper::IEClearBullet(Vec2 position) {
    line->node->SetActive(true);
    for (float time = 0; time < rayDuration; time += Time::Delta()) {
        // The start follows the ship from frame to frame, but the end stays where the bullet was.
        line->points = {node->Position(), position};
        co_await NextFrame();
    }
    line->node->SetActive(false);
}

REGISTER_COMPONENT(BulletZapper);
