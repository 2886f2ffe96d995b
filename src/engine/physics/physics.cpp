/*
 * Answers overlap and cast queries in two stages: `ColliderIndex::Scan` offers the colliders for a
 * bounding rectangle, then the exact test in `Shape` decides. The overlap calls all end in
 * `Overlap`, and both casts share `ForEachHit`. Sorting by age or distance keeps the results
 * independent of the order of the scan.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"

namespace {

template <class Visit>
void ForEachHit(Vec2 from, Vec2 to, LayerMask mask, Visit visit) {
    // Min and max go axis by axis, as a cast may run left or down: (3, 1) to (0, 5) gives the area
    // (0, 1) to (3, 5).
    const Rect area{{std::min(from.x, to.x), std::min(from.y, to.y)},
                    {std::max(from.x, to.x), std::max(from.y, to.y)}};
    ColliderIndex::Scan(area, mask, [&](Collider& collider, const Shape& shape) {
        if (const auto t = shape.Cast(from, to)) {
            visit(CastHit{collider, Lerp(from, to, *t), Distance(from, to) * *t});
        }
    });
}

// Colliders that hold `from` tie at 0. Age settles it, so `Cast` returns the one that `CastAll`
// puts first.
bool IsNearer(const CastHit& a, const CastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return ColliderIndex::IsOlder(*a.collider, *b.collider);
}

}  // namespace

Physics::Colliders Physics::Overlap(const Shape& area, LayerMask mask) {
    Colliders found;
    ColliderIndex::Scan(area.Bounds(), mask, [&](Collider& collider, const Shape& shape) {
        if (area.Overlaps(shape)) found.emplace_back(collider);
    });
    std::ranges::sort(found,
                      [](const auto& a, const auto& b) { return ColliderIndex::IsOlder(*a, *b); });
    return found;
}

Physics::Colliders Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return Overlap(Shape::Circle(center, radius), mask);
}

Physics::Colliders Physics::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    // The box is built round the origin, then turned and moved to `center` in one transform.
    const Affine place{Direction(angle), Direction(angle + 90), center};
    return Overlap(Shape::Box(Rect::Around({}, size), place), mask);
}

Physics::Colliders Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    return OverlapCircle(point, 0, mask);
}

CastHit Physics::Cast(Vec2 from, Vec2 to, LayerMask mask) {
    CastHit nearest;
    ForEachHit(from, to, mask, [&](CastHit hit) {
        if (!nearest || IsNearer(hit, nearest)) nearest = std::move(hit);
    });
    return nearest;
}

std::vector<CastHit> Physics::CastAll(Vec2 from, Vec2 to, LayerMask mask) {
    std::vector<CastHit> hits;
    ForEachHit(from, to, mask, [&](CastHit hit) { hits.push_back(std::move(hit)); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}
