/*
 * Runs one lightning bolt as a small state machine. The owner chooses a target or a groping
 * direction, and `Update` then redraws the bolt each frame from the node's current position. A
 * target in range is struck at a fixed rate; once it is lost, the bolt lingers briefly at its last
 * position and switches itself off.
 */
#include "play/weapons/main_guns/gun_lightning.h"

#include "play/projectiles/lightning/lightning.h"
#include "play/weapons/targeting.h"

namespace {

/// Seconds between impacts, and of the lingering.
constexpr float rate = 0.1f;
constexpr float gropeReach = 4.5f;
constexpr float gropeMinHeight = gropeReach / 1.05f;
constexpr float gropeSeconds = 0.5f;

}  // namespace

void GunLightning::Describe(Fields& fields) { fields("lightningBolt", lightningBolt); }

void GunLightning::SetTarget(const Ref<Node>& newTarget, float range, Impact newImpact) {
    attackRange = range;
    const bool holdsOne = state == State::Attacking || state == State::Lingering;
    if (holdsOne && newTarget == target) return;
    state = State::Attacking;
    target = newTarget;
    impact = std::move(newImpact);
    // Forgets the previous target's position, so a new target that is never reached does not leave
    // the bolt lingering there.
    lastPos.reset();
    timer.Wait(rate);
}

void GunLightning::Stop() {
    state = State::Off;
    target = {};
    lightningBolt->SetLightning();
}

void GunLightning::Update() {
    if (state == State::Off) return;
    if (state == State::Groping) {
        const Vec2 start = node->Position();
        // Only the direction of `aim` counts: from the origin, an aim of (3, 4) with a range of 10
        // ends at (6, 8).
        const Vec2 end = aim ? start + (*aim - start).Normalized() * attackRange
                             : idlePoint.Get(start, gropeReach, gropeMinHeight, gropeSeconds);
        lightningBolt->SetLightning(start, end, false);
    } else if (IsCanAttack()) {
        Strike();
    } else {
        Linger();
    }
}

bool GunLightning::IsCanAttack() const {
    return CanBeAttacked(target) && Distance(node->Position(), target->Position()) <= attackRange;
}

void GunLightning::Strike() {
    state = State::Attacking;
    lastPos = target->Position();
    lightningBolt->SetLightning(node->Position(), *lastPos);
    // While time stands still the bolt is still drawn, but no impact is reported.
    if (Time::Delta() > 0 && timer.Take(rate)) impact(target);
}

void GunLightning::Linger() {
    // Only the first frame after the loss starts the wait; restarting it every frame would keep
    // the bolt forever.
    if (state == State::Attacking) {
        state = State::Lingering;
        timer.Wait(rate);
    }
    if (!lastPos || timer.Take(0)) {
        Stop();
    } else {
        lightningBolt->SetLightning(node->Position(), *lastPos);
    }
}

REGISTER_COMPONENT(GunLightning);
