/*
 * Runs a wall through one timed attack each time it is enabled: the far end shoots out, the lines
 * widen, the wall hits for a while, then it narrows and goes back to the pool. `IEAttack` sets the
 * pace and raises `isChecking`, and `Update` does the hitting while that is up. Orientation, owner
 * and callback must be set before enabling.
 */
#include "play/weapons/cannons/laser_wall.h"

#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/stroke.h"
#include "play/projectiles/destroy_border.h"
#include "play/projectiles/lightning/lightning.h"
#include "play/projectiles/sweep.h"
#include "play/run/object_collider.h"

namespace {

constexpr float extendSeconds = 0.25f;
constexpr float scaleSeconds = 0.2f;
constexpr float hitInterval = 0.5f;
constexpr float hitEffectSeconds = 0.2f;

}  // namespace

void LaserWall::Describe(Fields& fields) {
    fields("pointLeft", pointLeft)("lineRenderers", lineRenderers);
    fields("allLineConnects", allLineConnects)("effectHit", effectHit)("lightning", lightning);
    fields("layerMask", layerMask)("timeAttack", timeAttack);
    fields("lineMaxSize", lineMaxSize)("multipleBox", multipleBox);
}

void LaserWall::Wake() {
    // Kept once, because `SetLineScale` overwrites the widths and a reused wall would otherwise
    // start from the zero it ended on.
    for (const auto& line : lineRenderers) lineWidths.push_back(line->width);
}

void LaserWall::SetOrientation(bool isHorizontal, float length) {
    horizontal = isHorizontal;
    horizontalLength = length;
}

void LaserWall::SetDamage(const Ref<Node>& owner, BulletCallback onHit) {
    objParent = owner;
    onImpact = std::move(onHit);
}

// The pooled object is the parent, not this node.
void LaserWall::Hide() { PoolingManager::PoolObject(node->Parent()); }

Routine LaserWall::IEAttack() {
    // A wall switched off in mid-attack keeps its flag and line widths, so each attack resets
    // them.
    isChecking = false;
    for (const auto& connect : allLineConnects) connect->SetEnabled(false);
    SetLineScale(0);
    lightning->SetTrigger("Active");
    const Vec2 root = node->Position();
    Run(IEMoveTo(horizontal ? root + Vec2{horizontalLength, 0} : Vec2{root.x, playField.max.y}));
    co_await Seconds(extendSeconds);

    for (const auto& connect : allLineConnects) connect->SetEnabled(true);
    isChecking = true;
    // Not awaited, so the widening counts towards `timeAttack`. With the defaults a wall lasts
    // about 0.25 + 3 + 0.2 = 3.45 seconds.
    Run(IEScaleLines(0, lineMaxSize));
    co_await Seconds(timeAttack);

    isChecking = false;
    co_await IEScaleLines(lineMaxSize, 0);
    Hide();
}

// Here and in the widening, each frame closes a growing share of what is left.
Routine LaserWall::IEMoveTo(Vec2 target) {
    pointLeft->SetPosition(node->Position());
    for (float share = 0; share < 1;) {
        co_await NextFrame();
        share += Time::Delta() / extendSeconds;
        // In frames of 0.05 seconds the share goes 0.2, 0.4, 0.6, leaving 0.8, 0.48, then 0.192 of
        // the way. Without the check on the delta, paused frames would still creep forward by the
        // same share.
        if (Time::Delta() > 0) pointLeft->SetPosition(Lerp(pointLeft->Position(), target, share));
    }
}

Routine LaserWall::IEScaleLines(float scale, float scaleTo) {
    for (float share = 0; share < 1;) {
        co_await NextFrame();
        share += Time::Delta() / scaleSeconds;
        if (Time::Delta() > 0) scale = Lerp(scale, scaleTo, share);
        SetLineScale(scale);
    }
}

void LaserWall::SetLineScale(float scale) {
    for (size_t index = 0; index < lineRenderers.size(); ++index) {
        lineRenderers[index]->width = lineWidths[index] * scale;
    }
}

void LaserWall::Update() {
    if (isChecking && Time::Scale() > 0) HitWhatIsInside();
    effectHit->SetActive(timeHit > Time::Now());
}

void LaserWall::HitWhatIsInside() {
    const Vec2 span = pointLeft->Position() - node->Position();
    // The box follows the far end, but its thickness comes from the full line size, so the wall
    // hits at full thickness while the lines are still widening.
    const Vec2 size{span.Length(), multipleBox * lineMaxSize};
    Sweep(Physics::OverlapBox(node->Position() + span / 2, size, AngleOf(span), layerMask),
          [this](ObjectCollider& target) { Report(target.node); });
}

void LaserWall::Report(const Ref<Node>& target) {
    const auto [entry, isNew] = allEnemies.try_emplace(target);
    // A new target is reported at once, and a known one after its half second has run out.
    if (!isNew && entry->second >= Time::Now()) return;
    entry->second = Time::Now() + hitInterval;
    timeHit = Time::Now() + hitEffectSeconds;

    const Vec2 root = node->Position();
    const Vec2 position = target->Position();
    // The spark sits on the wall's own line, level with the target, while the callback gets the
    // target's true position.
    effectHit->SetPosition(horizontal ? Vec2{position.x, root.y} : Vec2{root.x, position.y});
    if (onImpact) onImpact(target, position);
}

void LaserWall::LateUpdate() {
    if (!objParent) {
        Hide();
    } else if (!objParent->IsShown()) {
        // This leaves the parent out of the pool, with the wall off inside it, until whoever holds
        // the shot pools it.
        node->SetActive(false);
    }
}

REGISTER_COMPONENT(LaserWall);
