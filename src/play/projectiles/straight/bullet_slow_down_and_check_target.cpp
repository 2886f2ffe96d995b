/*
 * Moves the bullet in three phases that follow one another: an eased glide over a set distance, a
 * stand in which it may turn to a target, and a flight that eases up to full speed. `FrameStep`
 * picks the method by `phase`, and `Glide` and `Stand` set the phase that comes next. `time`
 * serves both the glide and the speeding up, while the stand goes by the clock in `timeRotate`.
 */
#include "play/projectiles/straight/bullet_slow_down_and_check_target.h"

#include "play/projectiles/aiming.h"
#include "play/projectiles/eased_share.h"

REGISTER_COMPONENT(BulletSlowDownAndCheckTarget);

namespace {

constexpr float epsilonLerpTime = 0.001f;
constexpr float turnRate = 18;

}  // namespace

void BulletSlowDownAndCheckTarget::Describe(Fields& fields) {
    Bullet_Linearly::Describe(fields);
    fields("isFacing", isFacing)("isNoTarget", isNoTarget)("checkRange", checkRange);
    fields("lerpDuration", lerpDuration)("lerpDistance", lerpDistance)("easeType", easeType);
    fields("rotateTime", rotateTime)("startSpeedPercent", startSpeedPercent);
    fields("gainSpeedDuration", gainSpeedDuration);
}

void BulletSlowDownAndCheckTarget::SetLerpInfo(float duration, float distance, float standing) {
    lerpDuration = duration;
    lerpDistance = distance;
    rotateTime = standing;
}

void BulletSlowDownAndCheckTarget::SetBullet(const Shot& shot) {
    Bullet_Linearly::SetBullet(shot);
    phase = Phase::Gliding;
    time = 0;
    glideStart = node->Position();
}

void BulletSlowDownAndCheckTarget::FrameStep() {
    if (!IsUnderWay()) return;
    switch (phase) {
        case Phase::Gliding: return Glide();
        case Phase::Standing: return Stand();
        case Phase::Flying: return SpeedUp();
    }
}

void BulletSlowDownAndCheckTarget::Glide() {
    const float glided = lerpDistance * EasedShare(time, lerpDuration, easeType);
    time += Time::Delta();
    if (lerpDuration - time < epsilonLerpTime) {
        phase = Phase::Standing;
        timeRotate = Time::Now() + rotateTime;
    }
    // The wanted place is measured from `glideStart` and turned into a step from the present one,
    // so small errors do not add up over the frames.
    FlyBy(glideStart + velocityVector * glided - node->Position());
}

void BulletSlowDownAndCheckTarget::Stand() {
    // The search is repeated in every frame of the stand until it finds something. `isNoTarget`
    // turns off the search, not the facing: a target set earlier is still turned to.
    if (!target && !isNoTarget) {
        target = RandomTargetInField(node->Position(), checkRange, GetTargetLayer());
    }
    if (isFacing && target && target->IsShown() &&
        Distance(node->Position(), target->Position()) < checkRange) {
        BlendToward(*node, target->Position(), turnRate * Time::Delta());
    }
    if (Time::Now() <= timeRotate) return;
    phase = Phase::Flying;
    velocityVector = node->Up();
    // `SpeedUp` reads its curve from 0, so the time left over from the glide must be cleared.
    time = 0;
}

void BulletSlowDownAndCheckTarget::SpeedUp() {
    const float gained = EasedShare(time, gainSpeedDuration, EaseType::easeOutExpo);
    time += Time::Delta();
    // With `startSpeedPercent` at 0.2 and half of the gain reached, the factor is 0.6. At 1 there
    // is no ramp.
    FlyAhead(rootBltSpd * Lerp(startSpeedPercent, 1, gained));
}
