/*
 * Burst hands the wave to a pooled ring before showing it, and each physics step then measures the
 * ring's radius out to its border point and hurts or stuns what it overlaps.
 */
#include "play/projectiles/energy_shockwave.h"

#include "app/pool/pooling_manager.h"
#include "play/projectiles/sweep.h"

Ref<Node> Energy_Shockwave::Burst(int id, Vec2 position, const Shockwave& wave, float scale) {
    Ref<Node> copy = PoolingManager::GetObject(id, position);
    if (!copy) return {};
    if (const auto ring = copy->GetInChildren<Energy_Shockwave>(Search::All)) ring->Setup(wave);
    copy->SetLocalScale(scale);
    copy->SetActive(true);
    return copy;
}

void Energy_Shockwave::CheckBombClearEnemiesCircle() const {
    const Vec2 center = node->Position();
    const float radius = Distance(center, borderPoint->Position());
    Sweep(Physics::OverlapCircle(center, radius, wave.layers),
          [this](ObjectCollider& target) { OnTouch(target); });
}

void Energy_Shockwave::OnTouch(const ObjectCollider& target) const {
    // A share above 0 replaces the flat damage even where it comes to nothing against this target.
    const float damage = wave.share.damagePercent > 0 ? wave.share.Against(target) : wave.damage;
    if (damage > 0) ObjectCollider::Hurt(target.node, damage, true);
    // Tested after the damage, so a target that this very hit has finished is not stunned.
    if (wave.stunDuration <= 0 || !ObjectCollider::LiveOn(target.node)) return;
    if (const auto stunnable = target.GetIStunHandler()) stunnable->Stun(wave.stunDuration);
}

REGISTER_COMPONENT(Energy_Shockwave);
