/*
 * Holds the limits of a bullet's flight and tells whether a point is past them.
 */
#include "play/projectiles/destroy_border.h"

#include <limits>

#include "play/run/game_screen.h"

DestroyBorder DestroyBorder::None() {
    constexpr float far = std::numeric_limits<float>::max();
    return {-far, far, -far, far};
}

void DestroyBorder::Describe(Fields& fields) {
    fields("left", left)("right", right)("bottom", bottom)("top", top);
}

// The lower of the two bottoms counts: with the default border and a view that ends at -14, a
// bullet is outside below -17, not -15.
bool DestroyBorder::IsOutside(Vec2 point) const {
    return point.x < left || point.x > right || point.y > top ||
           (point.y < bottom && point.y < GameScreen::Bot() - belowView);
}
