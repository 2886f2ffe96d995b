/*
 * Builds the list of enemies that a lightning bolt passes through, and the point it wanders to
 * when there are none. Renew first drops targets that can no longer be attacked, then keeps at
 * most the first and fills the rest through GetEnemy, which skips those already listed. The list
 * lives on between calls, and the returned reference shows the next call's changes.
 */
#include "play/weapons/target_chain.h"

#include "app/util/my_physics_2d.h"
#include "play/projectiles/bullet.h"
#include "play/weapons/targeting.h"

float TargetChain::Falloff(int link) { return std::pow(0.75f, static_cast<float>(link)); }

CastHit TargetChain::ShieldBefore(Vec2 from, const Node& target, LayerMask layers) {
    for (const CastHit& hit : Physics::CastAll(from, target.Position(), layers)) {
        if (IsShield(*hit.collider->node)) return hit;
        // Once the target itself is met, a shield behind it no longer matters.
        if (&*hit.collider->node == &target) break;
    }
    return {};
}

const std::vector<Ref<Node>>& TargetChain::Renew(Vec2 start, float range, int length,
                                                 LayerMask layers) {
    // Has to come before the erase below, which would move the second enemy into first place and
    // hide the loss.
    if (loss == Loss::StartsOver && !listEnemies.empty() && !CanBeAttacked(listEnemies[0])) {
        listEnemies.clear();
    }
    std::erase_if(listEnemies, std::not_fn(CanBeAttacked));
    const bool keepsFirst = !listEnemies.empty() && DistanceTo(start, *listEnemies[0]) <= range;
    listEnemies.resize(keepsFirst ? 1 : 0);

    while (std::ssize(listEnemies) < length) {
        const bool hops = style == Style::CentresFromLastTarget && !listEnemies.empty();
        // With a range of 4 the links are sought within 4, 3 and 2.25.
        const Ref<Node> next = GetEnemy(hops ? listEnemies.back()->Position() : start,
                                        range * Falloff(std::ssize(listEnemies)), layers);
        // A gap ends the chain, so it may be shorter than asked.
        if (!next) break;
        listEnemies.push_back(next);
    }
    return listEnemies;
}

float TargetChain::DistanceTo(Vec2 from, const Node& target) const {
    // A target without a collider is measured to its centre instead.
    const auto collider = style == Style::EdgesFromGun ? target.Get<Collider>() : nullptr;
    return Distance(from, collider ? collider->ClosestPoint(from) : target.Position());
}

Ref<Node> TargetChain::GetEnemy(Vec2 center, float radius, LayerMask layers) const {
    Ref<Node> nearest;
    // A centre may lie a little outside the circle that its body reaches into.
    float minDistance = radius + 1;
    for (const auto& collider : TargetsWithin(center, radius, layers, listEnemies)) {
        const float distance = DistanceTo(center, *collider->node);
        if (distance >= minDistance) continue;
        minDistance = distance;
        nearest = collider->node;
    }
    return nearest;
}

Vec2 IdlePoint::Get(Vec2 origin, float radius, float minHeight, float keepSeconds) {
    // A point that the gun has left far behind is given up early.
    if (Distance(posFake, origin) > 3 * radius) Forget();
    if (timer.Take(keepSeconds)) {
        posFake = MyPhysics2D::GetEllipseRandomizeVector(origin, radius, 0, minHeight);
    }
    return posFake;
}
