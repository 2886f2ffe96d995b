/*
 * Keeps two parallel arrays for each layer, with a collider's `slot` as its index in both. Changes
 * are only noted in `stale`, and the next scan brings those colliders up to date, so many moves
 * between two scans cost one update.
 */
#include "engine/physics/collider_index.h"

void ColliderIndex::MarkStale(Collider& collider) {
    if (!std::exchange(collider.isStale, true)) stale.emplace_back(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.slot < 0) return;
    Shelf& shelf = shelves[collider.listedLayer.index];
    // The last entry fills the gap, so its `slot` has to follow. If the collider is itself the
    // last, this writes it onto itself, which is why its own `slot` is reset only at the end.
    shelf.bounds[collider.slot] = shelf.bounds.back();
    shelf.colliders[collider.slot] = shelf.colliders.back();
    shelf.colliders.back()->slot = collider.slot;
    shelf.bounds.pop_back();
    shelf.colliders.pop_back();
    collider.slot = -1;
}

void ColliderIndex::Refresh() {
    for (const auto& entry : stale) {
        Collider* collider = entry.Get();
        if (!collider) continue;
        collider->isStale = false;
        // It may have been disabled after it was marked, and must not be listed again.
        if (collider->life != 0) Place(*collider);
    }
    stale.clear();
}

void ColliderIndex::Place(Collider& collider) {
    const Node& node = *collider.node;
    const Vec2 scale = node.Scale();
    collider.shape = collider.ShapeAt(node.ToWorld(), scale);
    const Rect bounds = collider.shape.Bounds();
    const Vec2 size = bounds.Size();
    // Written as a negation so that a size that is not a number counts as flat too.
    const bool isFlat = scale.x == 0 || scale.y == 0 || !(size.x > 0 && size.y > 0);

    // `Remove` looks in `listedLayer`, so it has to run before the new layer is stored.
    if (isFlat || collider.listedLayer != node.GetLayer()) Remove(collider);
    if (isFlat) return;
    Shelf& shelf = shelves[node.GetLayer().index];
    if (collider.slot < 0) {
        collider.listedLayer = node.GetLayer();
        collider.slot = static_cast<int>(shelf.colliders.size());
        shelf.colliders.push_back(&collider);
        shelf.bounds.emplace_back();
    }
    shelf.bounds[collider.slot] = bounds;
}
