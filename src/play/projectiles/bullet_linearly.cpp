/*
 * Runs the straight flight of a pooled bullet. SetBullet arms it and resets what the last flight
 * left; then Update moves it while Step watches its lifetime and border. Hits come in two ways,
 * from contacts and from lines cast before each move, and both meet in OnCollide, which reports
 * them. The flags `actived` and `stop` share the state: a last hit clears the first, and the end
 * of the flight sets the second. Every return to the pool goes through Pool.
 */
#include "play/projectiles/bullet_linearly.h"

#include <limits>

#include "app/audio/audio_manager.h"
#include "app/pool/pooling_manager.h"
#include "engine/physics/physics.h"

REGISTER_COMPONENT(Bullet_Linearly);

namespace {

/// Above this, contacts alone could miss a small target.
constexpr float linecastSpeed = 20;
constexpr float inFrontOfBullet = -0.5f;

}  // namespace

void Bullet_Linearly::Describe(Fields& fields) {
    Bullet_Object::Describe(fields);
    fields("throughAll", throughAll)("border", border);
    fields("parentPoints", parentPoints)("checkPoints", checkPoints)("pointRadius", pointRadius);
    fields("offLinecastMode", offLinecastMode)("fixedOnLinecast", fixedOnLinecast);
    fields("delayStartTime", delayStartTime)("delayPool", delayPool)("bodyOffNow", bodyOffNow);
    fields("pointEfx", pointEfx)("idDestroyEfx", idDestroyEfx);
}

void Bullet_Linearly::Wake() {
    // Listed points win over children, and the bullet's own node is the last resort. Without
    // `parentPoints` an empty list stays empty, and no lines are cast.
    if (parentPoints && checkPoints.empty()) checkPoints = parentPoints->Children();
    if (parentPoints && checkPoints.empty()) checkPoints = {node};
    // Gives each check point a radius, 0 where none was set, so HitDetected can use one index for
    // both lists.
    pointRadius.resize(checkPoints.size());
}

void Bullet_Linearly::SetBullet(const Shot& shot) {
    Bullet_Object::SetBullet(shot);
    // What a revoked flight left pending must not reach this one.
    CancelCalls("Pool");
    CancelCalls("Active");
    rootBltSpd = bulletInfo.startSpeed;
    // The speed compared is the one after the slow zone's factor, and exactly 20 does not count as
    // fast.
    linecastOn = fixedOnLinecast || (rootBltSpd > linecastSpeed && !offLinecastMode);
    velocityVector = HeadingVector(bulletInfo.startAngle);
    if (bodyOffNow) bodyOffNow->SetActive(true);
    actived = true;
    stop = false;
    throughShield = shot.throughShield;
    distanceMove = 0;
    lifeTime = Time::Now() + bulletInfo.startLifetime;
    // Both times count from arming, so the start delay uses up lifetime: with a lifetime of 8 and
    // a delay of 2, about 6 seconds of flight remain.
    timeToStart = Time::Now() + delayStartTime;
}

void Bullet_Linearly::SetDelay(float delay, AllClipName sound) {
    node->SetActive(false);
    CancelCalls("Active");
    // Call this after SetBullet, which cancels a pending "Active" call and would leave the bullet
    // hidden.
    CallAfter(delay, "Active", [this, sound] { Active(sound); });
}

void Bullet_Linearly::Active(AllClipName sound) {
    node->SetActive(true);
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, sound);
}

void Bullet_Linearly::SetStaticBullet() {
    lifeTime = std::numeric_limits<float>::max();
    actived = true;
    // This flag makes Step, OnContactEnter and IsUnderWay turn the bullet away until SetBullet
    // arms it again.
    stop = true;
}

// Some variants brake, ramp or curl by the frame, and a pause must not use that up.
void Bullet_Linearly::Update() {
    if (Time::Delta() > 0) FrameStep();
}

void Bullet_Linearly::FrameStep() {
    if (IsUnderWay()) FlyAhead(rootBltSpd * speedMultiplier);
}

void Bullet_Linearly::SetHeading(float angle) {
    node->SetAngle(angle);
    velocityVector = HeadingVector(angle);
}

bool Bullet_Linearly::FlyBy(Vec2 step) {
    if (linecastOn && actived && HitDetected(step)) return false;
    node->Move(step);
    distanceMove += step.Length();
    return true;
}

bool Bullet_Linearly::HitDetected(Vec2 step) {
    const Vec2 direction = step.Normalized();
    if (direction == Vec2{}) return false;
    for (size_t index = 0; index < checkPoints.size(); ++index) {
        const Vec2 start = checkPoints[index]->Position();
        // The cast is never shorter than the point's radius: with a radius of 0.3, a step of 0.1
        // casts 0.3, and a step of 0.5 casts 0.5.
        const Vec2 end = start + direction * std::max(step.Length(), pointRadius[index]);
        const CastHit hit = Physics::Cast(start, end, GetTargetLayer());
        if (hit && IsTarget(*hit.collider, throughShield)) {
            // Shifts the bullet by the check point's way to the hit. With the bullet at height 1,
            // its point at 2 and a hit at 2.4, the landing is at 1.4.
            return OnCastHit(*hit.collider, node->Position() + (hit.point - start));
        }
    }
    return false;
}

bool Bullet_Linearly::OnCastHit(Collider& hit, Vec2 landing) {
    OnCollide(hit);
    // Answering false lets FlyBy go on with the full step.
    if (throughAll) return false;
    node->SetPosition(landing);
    CallPool();
    return true;
}

bool Bullet_Linearly::BurstOn(Collider& hit) {
    OnCollide(hit);
    DestroyedEffect();
    Pool();
    return true;
}

void Bullet_Linearly::OnContactEnter(Collider& other) {
    if (stop || !IsTarget(other, throughShield)) return;
    OnCollide(other);
    if (!throughAll) CallPool();
}

void Bullet_Linearly::OnCollide(Collider& hit) {
    // While `delayPool` runs, the bullet can still touch things; its last hit has been reported,
    // so these are ignored.
    if (!actived) return;
    DestroyedEffect(inFrontOfBullet);
    if (throughAll) return ReportHit(hit.node);
    // Cleared before the report, since the callback may fire this bullet anew and a later clear
    // would disarm the new flight.
    actived = false;
    ReportLastHit(hit.node);
}

void Bullet_Linearly::DestroyedEffect(float zOffset) {
    if (idDestroyEfx <= 0) return;
    const Node& place = pointEfx ? *pointEfx : *node;
    PoolingManager::Show(idDestroyEfx, place.Position(), place.Z() + zOffset);
}

bool Bullet_Linearly::IsSpent() const {
    return Time::Now() >= lifeTime || border.IsOutside(node->Position());
}

void Bullet_Linearly::Step() {
    if (stop || !IsSpent()) return;
    // Set first, so that Step does not end the flight again on each frame of a pool delay.
    stop = true;
    EndFlight();
}

void Bullet_Linearly::EndFlight() {
    ReportEnd();
    CallPool();
}

void Bullet_Linearly::CallPool() {
    if (delayPool == 0) return Pool();
    if (bodyOffNow) bodyOffNow->SetActive(false);
    // Further contacts during the wait keep the first timer and do not extend it.
    if (!HasPendingCall("Pool")) CallAfter(delayPool, "Pool", [this] { Pool(); });
}

void Bullet_Linearly::Pool() {
    stop = true;
    ReturnToPool();
}
