#pragma once

#include "engine/physics/collider.h"

/// Where a cast met a collider. Tests false for a miss.
struct CastHit {
    explicit operator bool() const { return collider.Identity(); }

    Ref<Collider> collider;
    Vec2 point;
    float distance = 0;
};

/// Queries see this frame's positions and ignore z. A result is a snapshot, so its colliders may
/// be pooled while it is walked; overlaps come oldest first and casts nearest first.
namespace Physics {

using Colliders = std::vector<Ref<Collider>>;

Colliders Overlap(const Shape& area, LayerMask mask);
Colliders OverlapCircle(Vec2 center, float radius, LayerMask mask);
Colliders OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask);
Colliders OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());

/// A collider that holds `from` is met there. A cast of no length is a point query.
CastHit Cast(Vec2 from, Vec2 to, LayerMask mask);
std::vector<CastHit> CastAll(Vec2 from, Vec2 to, LayerMask mask);

}  // namespace Physics
