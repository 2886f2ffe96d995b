/*
 * Runs a missile's flight from launch to end, leaving search, speed and steering to its
 * subclasses. The physics step ends the flight or looks for a target, while the frame update moves
 * the missile and then steers it. `actived` is set at launch and cleared before either kind of
 * ending, so a flight ends only once.
 */
#include "play/projectiles/missiles/missile.h"

#include "app/pool/pooling_manager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "play/run/game_screen.h"

void Missile::Describe(Fields& fields) {
    Bullet_Object::Describe(fields);
    fields("lerpAngle", lerpAngle)("radiusFree", radiusFree)("isHoming", isHoming);
    fields("isLocked", isLocked)("allDestroyEffects", allDestroyEffects);
}

void Missile::SetBullet(const Shot& shot) {
    Bullet_Object::SetBullet(shot);
    actived = true;
    // Undoes any rise in the turn rate left from an earlier flight.
    spdLerp = lerpAngle;
    lifeTime = Time::Now() + bulletInfo.startLifetime;
}

void Missile::Step() {
    if (!actived) return;
    if (Time::Now() >= lifeTime || border.IsOutside(node->Position())) {
        actived = false;
        ReportEnd();
        DestroyedEffect();
        ReturnToPool();
    } else if (!target) {
        GetRandomTarget();
    }
}

void Missile::Update() {
    // Speeds and turn rates change by the frame, and must not do so during a pause.
    if (!actived || Time::Delta() == 0) return;
    // `NextSpeed` may change the speed it returns, so a second call in a frame would brake or
    // accelerate twice.
    node->Move(node->Up() * (NextSpeed() * Time::Delta()));
    Steer();
}

void Missile::OnContactEnter(Collider& other) {
    if (actived && IsTarget(other, throughShield)) OnCollide(other.node);
}

void Missile::OnCollide(const Ref<Node>& hit) {
    actived = false;
    ReportLastHit(hit);
    DestroyedEffect();
    ReturnToPool();
}

void Missile::DestroyedEffect() {
    if (allDestroyEffects.empty() || !GameScreen::Field().Contains(node->Position())) return;
    PoolingManager::Show(cosmeticRandom.Pick(allDestroyEffects), node->Position(), node->Z());
}
