/*
 * Gives area effects one way to treat what they cover: an object first goes through the enemy
 * bullet check, then to the caller's action if it is a live target.
 */
#include "play/projectiles/sweep.h"

#include "play/projectiles/bullet.h"

void Sweep(const Ref<Node>& object, const TargetAction& onTarget) {
    RevokeEnemyBullet(*object);
    if (const auto target = ObjectCollider::LiveOn(object)) onTarget(*target);
}

void Sweep(const Physics::Colliders& covered, const TargetAction& onTarget) {
    for (const auto& collider : covered) Sweep(collider->node, onTarget);
}

void HurtByRule(const Ref<Node>& hit, DamageRule rule, bool ignoreInvincible) {
    const auto target = ObjectCollider::LiveOn(hit);
    if (!target) return;
    // The rule gets the full health, not what is left of it.
    const float damage = rule(target->OwnerID(), target->GetIHealthHandler()->GetStartHealth());
    target->GetIDamageableHandler()->TakeDamage({damage}, ignoreInvincible);
}
