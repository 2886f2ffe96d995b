/*
 * Scales damage with a target's starting health, using separate floors and shares for bosses and
 * for others.
 */
#include "play/projectiles/share_damage.h"

#include "data/balance/run/data_balance_enemies.h"
#include "play/run/object_collider.h"

float ShareDamage::Against(const ObjectCollider& target) const {
    const float fullHealth = target.GetIHealthHandler()->GetStartHealth();
    // Health 1000, share 0.05 and floor 80 give 80, as the share is only 50.
    return IsBossId(target.OwnerID()) ? std::max(damageMinBoss, fullHealth * damagePercentBoss)
                                      : std::max(damageMin, fullHealth * damagePercent);
}
