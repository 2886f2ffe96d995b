#include "play/projectiles/destroy_border.h"

#include "engine/render/camera.h"

float ViewBottom() { return playField.max.y - 2 * Camera::HalfHeight(); }

void DestroyBorder::Describe(Fields& fields) {
    fields("left", left)("right", right)("bottom", bottom)("top", top);
}

bool DestroyBorder::IsOutside(Vec2 point) const {
    return point.x < left || point.x > right || point.y > top ||
           (point.y < bottom && point.y < ViewBottom() - belowView);
}
