#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

/// Finds a component under a point of the 2D field, among what lies nearer than a depth or not.
class ObjectDebug {
public:
    /// `above`: a smaller z, nearer the player; `below`: the same z or farther.
    enum class Side { above, below };

    /// The first, in the order of the point query, whose node has a `T`.
    template <class T>
    static Ref<T> GetTypeOnPosition2D(Vec2 position, float z, Side side) {
        for (const auto& collider : Physics::OverlapPoint(position)) {
            const Ref<T> found = collider->node->template Get<T>();
            if (!found) continue;
            const float depth = collider->node->Z();
            if (side == Side::above ? depth < z : depth >= z) return found;
        }
        return {};
    }
};
