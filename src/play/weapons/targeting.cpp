/*
 * Filters what a circle query finds down to what a weapon may aim at, and picks the nearest of it.
 * NearestTarget builds on TargetsWithin, which in turn asks CanBeAttacked about each collider's
 * node.
 */
#include "play/weapons/targeting.h"

#include "engine/physics/physics.h"
#include "play/projectiles/bullet.h"
#include "play/run/object_collider.h"

bool CanBeAttacked(const Ref<Node>& target) {
    const auto hitBox = ObjectCollider::LiveOn(target);
    if (!hitBox || !target->IsShown()) return false;
    const auto life = hitBox->GetIAliveHandler();
    // A hit-box with no alive handler counts as not attackable.
    return life && life->IsAlive();
}

std::vector<Ref<Collider>> TargetsWithin(Vec2 center, float radius, LayerMask layers,
                                         std::span<const Ref<Node>> excludes) {
    auto found = Physics::OverlapCircle(center, radius, layers);
    std::erase_if(found, [&](const Ref<Collider>& collider) {
        const Ref<Node>& target = collider->node;
        // Excluded nodes are matched by node, so all colliders of such a node drop out.
        return IsShield(*target) || std::ranges::count(excludes, target) || !CanBeAttacked(target);
    });
    return found;
}

Ref<Node> NearestTarget(Vec2 center, float radius, float reach, LayerMask layers,
                        std::span<const Ref<Node>> excludes) {
    Ref<Node> nearest;
    float minDistance = reach;
    // The circle catches bodies by their edge, while reach limits the distance to the centre, so a
    // caught body can still be refused.
    for (const auto& collider : TargetsWithin(center, radius, layers, excludes)) {
        const float distance = Distance(center, collider->node->Position());
        if (distance > minDistance) continue;
        minDistance = distance;
        nearest = collider->node;
    }
    return nearest;
}
