/*
 * Decides whether a hit box may be stunned and hands the stun to its handler.
 */
#include "play/weapons/drones/drone_stun_lock.h"

#include "play/run/object_collider.h"

namespace {

constexpr int firstStunnableId = 30000;
constexpr int immuneEnemyId = 30041;

}  // namespace

bool DroneStunLock::CanStun(const ObjectCollider& hitBox) {
    // The id test applies only with a pooling handler: 29999 and 30041 fail, 30000 passes. Without
    // one, a stun handler is enough.
    if (hitBox.GetIPoolingHandler()) {
        const int id = hitBox.OwnerID();
        if (id < firstStunnableId || id == immuneEnemyId) return false;
    }
    return static_cast<bool>(hitBox.GetIStunHandler());
}

bool DroneStunLock::TryStun(const Ref<Node>& object, float duration) {
    const auto hitBox = duration > 0 ? ObjectCollider::LiveOn(object) : nullptr;
    if (!hitBox || !CanStun(*hitBox)) return false;
    hitBox->GetIStunHandler()->Stun(duration);
    return true;
}
