/*
 * Keeps a spinning blade near its gun and hurts what it touches. LateUpdate moves, scales and
 * turns the blade each frame, while SawPhysics queries the blade's collider in physics steps and
 * hands each node found to OnBladeContact, the callback bound in Wake. SetSizeSaw picks the layers
 * of that query and the size that ShowBlade and LateUpdate use, so it has to run before the first
 * ShowBlade: size starts at 0.
 */
#include "play/weapons/saw_gun.h"

#include "app/pool/pooling_manager.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "play/projectiles/bullet.h"
#include "play/run/object_collider.h"

namespace {

constexpr float smallestSize = 2.689f;
constexpr float sizePerLevel = 0.1f;
constexpr float largestSize = 3;
constexpr float growthSpeed = 4;
constexpr float speedRotate = 600;
/// On either axis.
constexpr float longestLag = 0.5f;
constexpr int hitSparkId = 90003;
constexpr float hitSparkLift = 0.4f;

}  // namespace

void SawPhysics::Describe(Fields& fields) {
    fields("layerMask", layerMask)("revokeEfxIds", revokeEfxIds);
}

void SawPhysics::Step() {
    for (const auto& other : Physics::Overlap(node->Get<Collider>()->WorldShape(), layerMask)) {
        const Vec2 position = other->node->Position();
        if (RevokeEnemyBullet(*other->node)) RevokeEffect(position);
        // Erased bullets are reported too, so the receiver has to sort out what can be hurt.
        if (onCollision) onCollision(other->node);
    }
}

void SawPhysics::RevokeEffect(Vec2 position) const {
    if (!revokeEfxIds.empty()) PoolingManager::Show(cosmeticRandom.Pick(revokeEfxIds), position);
}

void SawGun::Describe(Fields& fields) {
    fields("sawParent", sawParent)("axle", axle)("sawPhysics", sawPhysics);
    fields("sawRenderer", sawRenderer)("sawSprites", sawSprites);
    fields("targetLayer", targetLayer)("targetLayerSuper", targetLayerSuper);
    fields("sizeSuper", sizeSuper)("speedSawLerp", speedSawLerp);
}

void SawGun::Wake() {
    if (!axle) axle = node;
    estimatePosition = axle->Position();
    sawPhysics->onCollision = Bind(this, &SawGun::OnBladeContact);
}

void SawGun::LateUpdate() {
    const Vec2 home = axle->Position();
    // With a delta of 0.02 s the default speed makes up 28 * 0.02 = 0.56 of the lag: 1.5 shrinks
    // to 0.66, which the clamp then cuts to 0.5.
    const Vec2 lag = Lerp(estimatePosition, home, speedSawLerp * Time::Delta()) - home;
    estimatePosition =
        home + Vec2{Clamp(lag.x, -longestLag, longestLag), Clamp(lag.y, -longestLag, longestLag)};
    sawParent->SetPosition(estimatePosition);
    // The place is tracked even while hidden, so a blade shown again does not start from where it
    // vanished.
    if (hide) return;
    sawParent->SetLocalScale(
        MoveTowards(sawParent->LocalScale().x, size, growthSpeed * Time::Delta()));
    sawParent->Turn(speedRotate * Time::Delta());
}

void SawGun::SetSizeSaw(int level, bool isSuper) {
    sawPhysics->SetLayer(isSuper ? targetLayerSuper : targetLayer);
    if (sawRenderer) sawRenderer->sprite = sawSprites[isSuper];
    // Level 3 gives 2.689 + 0.3 = 2.989; from level 4 on the sum passes 3 and is capped.
    size = isSuper ? sizeSuper : std::min(smallestSize + sizePerLevel * level, largestSize);
}

void SawGun::ShowBlade() {
    hide = false;
    // Comes out at full size at once; only later changes of size are gradual.
    sawParent->SetLocalScale(size);
    sawParent->SetActive(true);
}

void SawGun::HideBlade() {
    hide = true;
    sawParent->SetActive(false);
}

void SawGun::OnBladeContact(const Ref<Node>& other) {
    if (!ObjectCollider::LiveOn(other)) return;
    PoolingManager::Show(hitSparkId, other->Position(), other->Z() - hitSparkLift);
    ObjectCollider::Hurt(other, ContactDamage());
}

REGISTER_COMPONENT(SawPhysics);
