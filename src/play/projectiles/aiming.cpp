/*
 * Filters colliders down to targets and turns nodes toward a point. A search takes either the
 * nearest candidate that passes the live-target test, or a random one from a capped list of those
 * in the field, which skips that test. The turning half works on headings in degrees and needs no
 * target, only a point.
 */
#include "play/projectiles/aiming.h"

#include <limits>

#include "engine/core/random.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/destroy_border.h"
#include "play/run/object_collider.h"
#include "play/weapons/targeting.h"

bool IsLiveTarget(const Collider& collider, std::span<const int> ignoredIds) {
    const Ref<Node>& hitBox = collider.node;
    return CanBeAttacked(hitBox) && !IsShield(*hitBox) &&
           std::ranges::count(ignoredIds, hitBox->Get<ObjectCollider>()->OwnerID()) == 0;
}

Ref<Node> NearestLiveTarget(const Physics::Colliders& candidates, Vec2 from,
                            std::span<const int> ignoredIds) {
    Ref<Node> nearest;
    float minDistance = std::numeric_limits<float>::max();
    for (const auto& candidate : candidates) {
        const float distance = Distance(from, candidate->node->Position());
        // The cheap distance test comes first, so the fuller check runs only on candidates that
        // would beat the best so far.
        if (distance >= minDistance || !IsLiveTarget(*candidate, ignoredIds)) continue;
        nearest = candidate->node;
        minDistance = distance;
    }
    return nearest;
}

Physics::Colliders CandidatesInField(Vec2 center, float range, LayerMask layers) {
    constexpr size_t mostCandidates = 10;
    auto found = Physics::OverlapCircle(center, range, layers);
    // The cut comes before the field test, so colliders outside the field use up places and fewer
    // than ten may remain.
    found.resize(std::min(found.size(), mostCandidates));
    std::erase_if(found,
                  [](const auto& one) { return !playField.Contains(one->node->Position()); });
    std::ranges::reverse(found);
    return found;
}

Ref<Node> RandomTargetInField(Vec2 center, float range, LayerMask layers) {
    const auto candidates = CandidatesInField(center, range, layers);
    return candidates.empty() ? nullptr : gameRandom.Pick(candidates)->node;
}

float HeadingTo(const Node& from, Vec2 point) {
    // A zero vector has no direction to take a heading from.
    return point == from.Position() ? 0 : HeadingOf(point - from.Position());
}

void BlendToward(Node& turner, Vec2 point, float share) {
    // Blending the half angles as vectors is the plane's form of a normalised rotation blend.
    const float halfTurn = DeltaAngle(turner.Angle(), HeadingTo(turner, point)) / 2;
    // For a turn of 90 and a share of 0.1, this blends toward 45 degrees and doubles the result.
    // For 180 the blend is (0.9, 0.1), about 6.3 degrees, so the node turns 12.7 and not 18. Half
    // a turn is at most 90 degrees, so the blended vector cannot shrink to zero.
    turner.SetAngle(turner.Angle() + 2 * AngleOf(Lerp(Vec2{1, 0}, Direction(halfTurn), share)));
}
