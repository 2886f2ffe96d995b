/*
 * Drives a thrown blade out to a point and back to its thrower, where it is pooled. The flight
 * runs as a routine over many frames, while `Update` separately checks a circle around the blade's
 * current position, so bullets are erased on both legs.
 */
#include "play/weapons/drones/kunai.h"

#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "play/projectiles/bullet.h"

namespace {

constexpr float reach = 1;
// The share of the way left that it covers in a second, and how near that takes it.
constexpr float throwRate = 6;
constexpr float throwEnd = 1;
constexpr float settleRate = 4;
constexpr float settleEnd = 0.1f;
constexpr float lingerSeconds = 0.35f;
constexpr float returnSpeed = 24;
constexpr float catchDistance = 0.5f;

}  // namespace

void Kunai::Update() {
    // While time stands still the circle would still be checked every frame and report the same
    // touches again.
    if (Time::Scale() == 0) return;
    for (const auto& touched : Physics::OverlapCircle(node->Position(), reach, layerMask)) {
        RevokeEnemyBullet(*touched->node);
        if (onCollision) onCollision(touched->node);
    }
}

Routine Kunai::ControlMainCannonBullet(Vec2 destination, Ref<Node> thrower) {
    // The step shrinks with the distance left, so the approach ends within a set distance instead
    // of waiting for an exact arrival.
    co_await IECloseIn(destination, throwRate, throwEnd);
    if (const auto animator = node->Get<Animator>()) animator->SetTrigger("Attack");
    co_await IECloseIn(destination, settleRate, settleEnd);
    co_await Seconds(lingerSeconds);
    // The thrower's position is read anew each frame, so the blade follows a moving ship.
    while (Distance(node->Position(), thrower->Position()) > catchDistance) {
        node->SetPosition(
            MoveTowards(node->Position(), thrower->Position(), returnSpeed * Time::Delta()));
        co_await NextFrame();
    }
    PoolingManager::PoolObject(node);
}

Routine Kunai::IECloseIn(Vec2 destination, float rate, float distance) {
    while (Distance(node->Position(), destination) > distance) {
        node->SetPosition(Lerp(node->Position(), destination, rate * Time::Delta()));
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(Kunai);
