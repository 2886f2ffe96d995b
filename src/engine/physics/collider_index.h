#pragma once

#include <bit>

#include "engine/physics/collider.h"

/// The live colliders of each layer as flat arrays. A field holds few targets and many bullets, so
/// a scan of the targets' bounds beats any tree that the bullets would have to keep up to date.
class ColliderIndex {
public:
    static void MarkStale(Collider& collider);
    static void Remove(Collider& collider);

    /// Calls `visit(collider, shape)` for those whose bounds meet the area. It must change nothing.
    template <class Visit>
    static void Scan(const Rect& area, LayerMask mask, Visit visit) {
        if (!stale.empty()) Refresh();
        for (uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
            const Shelf& shelf = shelves[std::countr_zero(bits)];
            Collider* const* collider = shelf.colliders.data();
            for (const Rect& bounds : shelf.bounds) {
                if (Meet(bounds, area)) visit(**collider, (*collider)->shape);
                ++collider;
            }
        }
    }

    /// The order of results: whichever was enabled first.
    static bool IsOlder(const Collider& a, const Collider& b) { return a.life < b.life; }

private:
    struct Shelf {
        std::vector<Rect> bounds;
        std::vector<Collider*> colliders;
    };

    /// `Rect::Overlaps` without its branches, which a scan cannot predict.
    static bool Meet(const Rect& a, const Rect& b) {
        return std::max(std::max(a.min.x - b.max.x, b.min.x - a.max.x),
                        std::max(a.min.y - b.max.y, b.min.y - a.max.y)) <= 0;
    }
    static void Refresh();
    static void Place(Collider& collider);

    static inline auto& shelves = *new std::array<Shelf, Layer::count>;
    static inline auto& stale = *new std::vector<Ref<Collider>>;
};
