/*
 * Keeps a turret pointed at the nearest target in range. The physics step picks `target`, and the
 * frame step turns towards it. Both work only while `isAttack` is set.
 */
#include "play/weapons/check_target.h"

#include "play/weapons/targeting.h"

namespace {

constexpr float searchInterval = 0.5f;

}  // namespace

void CheckTarget::Describe(Fields& fields) {
    fields("parentRotate", parentRotate)("checkRange", checkRange)("targetLayer", targetLayer);
    fields("offsetAngle", offsetAngle)("defaultAngle", defaultAngle);
    fields("lerpAngle", lerpAngle)("flashRotate", flashRotate);
}

Ref<Node> CheckTarget::FindAnotherTarget(std::span<const Ref<Node>> excludes) const {
    return NearestTarget(node->Position(), checkRange, checkRange, targetLayer, excludes);
}

void CheckTarget::PhysicsStep() {
    if (!isAttack || Time::Now() <= timeToCheck) return;
    timeToCheck = Time::Now() + searchInterval;
    target = FindAnotherTarget({});
}

void CheckTarget::FrameStep() {
    if (isAttack && parentRotate) RotateToTarget();
}

void CheckTarget::RotateToTarget() {
    // With an `offsetAngle` of -90, a target straight above gives 90 - 90 = 0.
    const float aim = target ? AngleOf(target->Position() - parentRotate->Position()) + offsetAngle
                             : defaultAngle;
    // Only a target is aimed at instantly; the way back to `defaultAngle` is gradual even with
    // `flashRotate`.
    const bool atOnce = target && flashRotate;
    SetTurretAngle(atOnce ? aim : LerpAngle(rotation, aim, lerpAngle * Time::Delta()));
}

void CheckTarget::SetTurretAngle(float angle) {
    rotation = angle;
    parentRotate->SetAngle(angle);
}

REGISTER_COMPONENT(CheckTarget);
