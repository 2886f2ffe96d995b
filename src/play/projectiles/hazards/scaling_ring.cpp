/*
 * Moves a ring's scale from start to end and hurts what touches it outside its gaps. `OnEnable`
 * resets size and speed, so a pooled ring starts afresh; `LateUpdate` then scales it until it ends
 * and goes back to the pool. Subclasses supply the damage of a hit and the change of speed.
 */
#include "play/projectiles/hazards/scaling_ring.h"

#include "app/pool/pooling_manager.h"
#include "data/balance/run/data_balance_enemies.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "play/projectiles/helpers/rotate.h"
#include "play/run/object_collider.h"

REGISTER_COMPONENT(Circle_Scaler, Circle_ScaleOut);

namespace {

struct Brake {
    float above;
    float perFrame;
};
// The first row that fits wins, so the higher threshold must come first: 15.2 drops to 14.6, then
// to 14.4, and from 10 down the speed holds.
constexpr Brake brakes[] = {{15, 0.6f}, {10, 0.2f}};

}  // namespace

void ScalingRing::Describe(Fields& fields) {
    fields("damage", damage)("layerMask", layerMask)("gaps", gaps)("gapAngle", gapAngle);
    fields("speedScale", speedScale)("startScale", startScale)("endScale", endScale);
    fields("rotateScript", rotateScript)("isRandomRotate", isRandomRotate);
    fields("minAngle", minAngle)("maxAngle", maxAngle);
}

void ScalingRing::Wake() {
    for (const auto& collider : node->GetAll<Collider>()) collider->touches = layerMask;
}

void ScalingRing::OnEnable() {
    node->SetAngle(gameRandom.Range(minAngle, maxAngle));
    if (rotateScript && isRandomRotate) rotateScript->SetSpeed(gameRandom.Range(0, 2) ? 1 : -1);
    scaleValue = startScale;
    speed = speedScale;
    node->SetLocalScale(scaleValue);
}

void ScalingRing::LateUpdate() {
    // Tested before the move, so the end size is set one frame before the ring is pooled.
    if (scaleValue == endScale) {
        if (endedEvent) endedEvent(node);
        return PoolingManager::PoolObject(node);
    }
    scaleValue = MoveTowards(scaleValue, endScale, speed * Time::Delta());
    if (Time::Delta() > 0) speed = Slowed(speed);
    node->SetLocalScale(scaleValue);
}

void ScalingRing::OnContactStay(Collider& other) {
    if (!IsInGap(other.node->Position())) ObjectCollider::Hurt(other.node, HitDamage());
}

bool ScalingRing::IsInGap(Vec2 point) const {
    if (gaps <= 0) return false;
    const float heading = HeadingOf(point - node->Position()) - node->Angle();
    // Adding half the width centres a gap on its axis: with 4 gaps of 30 degrees, a heading of -10
    // gives 5 and passes, while 20 gives 35 and is hit.
    return Repeat(heading + gapAngle / 2, 360.f / gaps) < gapAngle;
}

float Circle_ScaleOut::HitDamage() const { return DataBalanceEnemyDamage::GetEnemyDamage(damage); }

float Circle_ScaleOut::Slowed(float current) const {
    for (const Brake& brake : brakes) {
        if (current > brake.above) return current - brake.perFrame;
    }
    return current;
}
