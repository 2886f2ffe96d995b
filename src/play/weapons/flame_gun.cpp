/*
 * Connects a turret's targeting to a flame particle system. Starting and stopping the attack
 * switch the particle node on and off along with the target search, and every reported touch comes
 * back to `OnParticleCollision`, which burns and hurts. Derived turrets supply the damage of a
 * touch and set the look of the flames through `ShapeFlames`.
 */
#include "play/weapons/flame_gun.h"

#include "engine/render/effects/particle_system.h"
#include "play/run/flame_particles.h"
#include "play/run/object_collider.h"

namespace {

constexpr float pointingUp = 90;
constexpr float burnDamagePerTouch = 0.3f;
constexpr float burnDuration = 5;

}  // namespace

void FlameGun::Describe(Fields& fields) {
    CheckTarget::Describe(fields);
    fields("flameParticles", flameParticles);
    fields("colorGraNormal", colorGraNormal)("colorGraSuper", colorGraSuper);
}

void FlameGun::Wake() {
    flameParticles->hasRadius = true;
    flameParticles->collisionCallback = Bind(this, &FlameGun::OnParticleCollision);
    // Both callbacks lead to the same handler, so either kind of touch deals the full damage and
    // burn.
    flameParticles->collisionCallback2 = flameParticles->collisionCallback;
}

void FlameGun::OnEnable() { SetTurretAngle(pointingUp); }

void FlameGun::StartAttack(int level) {
    CheckTarget::StartAttack(level);
    UpdateLevel(level);
    flameParticles->node->SetActive(true);
}

void FlameGun::StopAttack() {
    CheckTarget::StopAttack();
    flameParticles->node->SetActive(false);
}

void FlameGun::ShapeFlames(float lifetime, float size, bool isSuper) {
    const auto flames = flameParticles->node->Get<ParticleSystem>();
    flames->lifetime = lifetime;
    flames->size = size;
    flames->colorOverLife = isSuper ? colorGraSuper : colorGraNormal;
}

void FlameGun::OnParticleCollision(const Ref<Node>& other) {
    const auto hitBox = ObjectCollider::LiveOn(other);
    if (!hitBox) return;
    const float damage = FlameDamage();
    // The burn comes on top of the direct hit: a touch of 100 passes 30 to the burn handler and
    // still hurts for 100.
    if (const auto burnable = hitBox->GetIBurnHandler()) {
        burnable->Burn({damage * burnDamagePerTouch}, burnShare, burnDuration);
    }
    ObjectCollider::Hurt(other, damage);
}
