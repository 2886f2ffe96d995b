#include "play/projectiles/share_damage.h"

#include "play/run/object_collider.h"

float ShareDamage::Against(const ObjectCollider& target) const {
    const float fullHealth = target.GetIHealthHandler()->GetStartHealth();
    return target.OwnerID() >= firstBossId ? std::max(bossMin, fullHealth * bossPercent)
                                           : std::max(min, fullHealth * percent);
}
