/*
 * Flies a craft in two legs and blows it up at the end of them, or earlier on contact with an
 * `ObjectCollider`. `Setup` has to come first, since its layers decide both what the craft touches
 * and what the blast catches.
 */
#include "play/weapons/cannons/bullet_police.h"

#include "app/effects/vibrate_camera.h"
#include "play/weapons/secondary_weapon.h"

namespace {

constexpr float blastRadius = 3;
constexpr int shakeTicks = 12;
constexpr float shakeLevel = 0.1f;

constexpr float spreadSpeed = 8;
constexpr float climbSpeed = 4.5f;
constexpr Vec2 climb{0, 20};
constexpr float nearEnough = 0.5f;
constexpr float secondsAtFullSpeed = 1;
constexpr float brakingPerFrame = 0.08f;

}  // namespace

void BulletPolice::Setup(LayerMask layers, BulletCallback onHit) {
    layerMask = layers;
    onCollision = std::move(onHit);
    for (const auto& collider : node->GetAll<Collider>()) collider->touches = layers;
}

void BulletPolice::OnContactStay(Collider& other) {
    RevokeEnemyBullet(*other.node);
    // An erased bullet does not end the flight unless its node also carries an `ObjectCollider`.
    if (!other.node->Get<ObjectCollider>()) return;
    VibrateCamera::ActionVibrateStatic(shakeTicks, shakeLevel);
    Revoke();
}

void BulletPolice::Revoke() {
    for (const auto& caught :
         Blast{idDestroyEfx, blastRadius}.Detonate(node->Position(), layerMask)) {
        if (onCollision) onCollision(caught->node, caught->node->Position());
    }
    EndEffect();
}

Routine BulletPolice::IEEscort(Vec2 point) {
    co_await IEMoveObject(point, spreadSpeed);
    // Measured from where the first leg really ended, which may be short of `point` if the speed
    // ran out.
    co_await IEMoveObject(node->Position() + climb, climbSpeed);
    Revoke();
}

Routine BulletPolice::IEMoveObject(Vec2 target, float speed) {
    const float timeToSlow = Time::Now() + secondsAtFullSpeed;
    while (speed > 0 && Distance(node->Position(), target) > nearEnough) {
        node->SetPosition(MoveTowards(node->Position(), target, speed * Time::Delta()));
        // Braking goes by frames, not seconds: at time scale 1 the climb's 4.5 is spent after 57
        // frames of 0.08.
        if (Time::Now() >= timeToSlow) speed -= brakingPerFrame * Time::Scale();
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(BulletPolice);
