#pragma once

#include "engine/behaviour.h"

/// The part of the play field that every screen shows. Taller screens show more below it.
inline constexpr Rect playField{{-5.4f, -9.6f}, {5.4f, 9.6f}};

/// Where a bullet's flight ends.
struct DestroyBorder {
    /// One that nothing ever leaves.
    static DestroyBorder None();

    void Describe(Fields& fields);
    bool IsOutside(Vec2 point) const;

    float left = -10;
    float right = 10;
    float bottom = -15;
    float top = 15;
    /// On a tall screen the bottom moves down to stay this far below the view.
    float belowView = 3;
};
