/*
 * Runs two timed ailments on an enemy, each an optional end time with a ticket for the pooled
 * effect that shows it. Weapons start them through `Stun` and `Burn`, `Step` deals the burn's
 * damage, and `LateUpdate` keeps the effects on the enemy and ends what has run out.
 * `onStunChanged` is raised when a stun begins or runs out, not when it is renewed.
 */
#include "play/run/enemies/enemy_affected.h"

#include "app/pool/pooling_manager.h"

namespace Enemy {

REGISTER_COMPONENT(EnemyAffected);

void EnemyAffected::Ailment::Begin(float seconds, int effectId, const Node& victim, float scale) {
    // A renewed ailment keeps its effect and only gets a new end, which may be earlier: with 3
    // seconds left, a new one of 1 second leaves 1.
    if (!until) {
        const Ref<Node> shown = PoolingManager::Show(effectId, victim.Position());
        if (shown) shown->SetLocalScale(scale);
        effect = shown ? PoolTicket(shown) : PoolTicket();
    }
    until = Time::Now() + seconds;
}

bool EnemyAffected::Ailment::Tick(const Node& victim) {
    if (!until) return false;
    if (const Ref<Node> shown = effect.Get()) shown->SetPosition(victim.Position());
    if (Time::Now() < *until) return false;
    End();
    return true;
}

void EnemyAffected::Ailment::End() {
    until.reset();
    std::exchange(effect, {}).Pool();
}

void EnemyAffected::Describe(Fields& fields) {
    fields("effectScale", effectScale)("stunEffectId", stunEffectId)("burnEffectId", burnEffectId);
}

// Weapons stun and burn after their hit, which may have been the last.
bool EnemyAffected::CanSuffer() const { return IsLive() && node->Get<IAlive>()->IsAlive(); }

void EnemyAffected::Stun(float seconds) {
    if (!CanSuffer()) return;
    const bool wasStunned = stun.until.has_value();
    stun.Begin(seconds, stunEffectId, *node, effectScale);
    if (!wasStunned) onStunChanged(true);
}

void EnemyAffected::Burn(const Damager& damager, float burnDamage, float duration) {
    if (!CanSuffer()) return;
    burnPerStep = {damager.damage * burnDamage, damager.finisherEvent};
    burn.Begin(duration, burnEffectId, *node, effectScale);
}

void EnemyAffected::Step() {
    if (burn.until) node->Get<IDamageable>()->TakeDamage(Damager(burnPerStep), true);
}

void EnemyAffected::LateUpdate() {
    burn.Tick(*node);
    if (stun.Tick(*node)) onStunChanged(false);
}

void EnemyAffected::OnDisable() {
    // Ends the stun without raising `onStunChanged`, so a listener has to clear its own state
    // before the enemy is used again.
    stun.End();
    burn.End();
}

}  // namespace Enemy
