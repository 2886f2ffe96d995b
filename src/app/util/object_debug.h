#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace ObjectDebug {

/// `above` is nearer the camera; what lies at the same depth is `below`.
enum class Side { above, below };

/// The first T beside a collider that covers the point, on that side of depth `z`.
template <class T>
Ref<T> GetTypeOnPosition2D(Vec2 position, float z, Side side) {
    for (const Ref<Collider>& collider : Physics::OverlapPoint(position)) {
        const bool isOnSide = (collider->node->Z() < z) == (side == Side::above);
        if (const Ref<T> found = collider->node->Get<T>(); found && isOnSide) return found;
    }
    return {};
}

}  // namespace ObjectDebug
