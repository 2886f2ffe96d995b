/*
 * Runs an area strike as a single routine with two stages. `SetTarget` clears the shot flag,
 * stores the damage and restarts the routine, which follows the target frame by frame until
 * `Shoot` sets the flag. It then reports the lock, waits out the fuse, hurts what overlaps the
 * circle and returns the node to the pool.
 */
#include "play/projectiles/hazards/red_zone.h"

#include "app/audio/audio_manager.h"
#include "app/pool/pooling_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/stroke.h"
#include "play/run/object_collider.h"

REGISTER_COMPONENT(RedZone);

namespace {

/// The share of the way to the target that it covers in a second.
constexpr float trailRate = 2;
constexpr float fuseTime = 0.25f;

bool IsThere(const Ref<Node>& object) { return object && object->IsShown(); }

}  // namespace

void RedZone::Describe(Fields& fields) {
    fields("radiusAttack", radiusAttack)("pointRoot", pointRoot)("line", line);
    fields("clearMaskTarget", clearMaskTarget)("onLocked", onLocked)("blastId", blastId);
    fields("Shoot", &RedZone::Shoot);
}

void RedZone::SetTarget(const Ref<Node>& point, const Ref<Node>& target, float dmg) {
    shoot = false;
    damage = dmg;
    Restart(strike, CheckEnemies(point, target));
}

void RedZone::Cancel() {
    if (!shoot && node->IsShown()) PoolingManager::PoolObject(node);
}

Routine RedZone::CheckEnemies(Ref<Node> point, Ref<Node> target) {
    if (target) Place(*target);
    while (!shoot) {
        // The loop tests `shoot` first, so losing either node cancels the strike only while it is
        // still trailing; a locked zone bursts regardless.
        if (!IsThere(point) || !IsThere(target)) co_return Cancel();
        // Each frame closes part of the gap that is left, so the marker slows as it nears: a frame
        // of 0.02 s covers 4% of it.
        node->SetPosition(Lerp(node->Position(), target->Position(), trailRate * Time::Delta()));
        Tether(*point);
        co_await NextFrame();
    }
    if (onLocked) onLocked();
    co_await Seconds(fuseTime);
    DestroyEffect();
    PoolingManager::PoolObject(node);
}

void RedZone::Tether(const Node& point) {
    pointRoot->SetPosition(point.Position());
    line->worldSpace = true;
    line->points = {point.Position(), node->Position()};
}

void RedZone::DestroyEffect() const {
    const Vec2 center = node->Position();
    for (const auto& collider : Physics::OverlapCircle(center, radiusAttack, clearMaskTarget)) {
        ObjectCollider::Hurt(collider->node, damage);
    }
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Destroy6);
    PoolingManager::Show(blastId, center);
}
