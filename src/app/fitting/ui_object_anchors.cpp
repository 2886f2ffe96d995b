/*
 * Shifts a node by the difference between an edge or corner of the design frame and the same one
 * of the real view. The position recorded at wake is the base of the sum, so repeated calls do not
 * add up.
 */
#include "app/fitting/ui_object_anchors.h"

#include "app/fitting/camera_scaler.h"
#include "app/fitting/scalers.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(UIObjectAnchors);

namespace {

/// -1, 0 or 1 on each axis, in the order of the anchors.
constexpr Vec2 sides[] = {{0, 0}, {0, 0},  {0, -1}, {-1, -1}, {1, -1},
                          {0, 1}, {-1, 1}, {1, 1},  {-1, 0},  {1, 0}};

}  // namespace

void UIObjectAnchors::Describe(Fields& fields) {
    fields("anchor", anchor)("playOnStart", playOnStart);
    fields("isFixedScreenMaxSize", isFixedScreenMaxSize);
}

void UIObjectAnchors::Start() {
    if (playOnStart) ObjectAnchor();
}

void UIObjectAnchors::GetRootAnchor() {
    if (!startPos) startPos = node->Position();
}

void UIObjectAnchors::ObjectAnchor() {
    GetRootAnchor();
    float halfHeight = Camera::HalfHeight();
    float aspect = CameraScaler::Aspect();
    if (isFixedScreenMaxSize) {
        halfHeight = std::min(halfHeight, ObjectScaler::clampCamSize);
        aspect = Clamp(aspect, tallestAspect, widestAspect);
    }
    const Vec2 side = sides[static_cast<int>(anchor)];
    const Vec2 anchorRoot = side * designHalfSize;
    // `bot()` is negative, so it is negated and `side` alone carries the sign. For `TopRight` with
    // a real corner at (6, 12), a node placed at (5, 9) goes to (5.6, 11.4), since the design
    // corner is (5.4, 9.6).
    const Vec2 anchorReal =
        side * Vec2{halfHeight * aspect, side.y > 0 ? SafeArea::top() : -SafeArea::bot()};
    Vec2 position = *startPos + anchorReal - anchorRoot;
    // The side anchors correct x alone, so a height changed since wake is kept.
    if (anchor == Anchor::Left || anchor == Anchor::Right) position.y = node->Position().y;
    node->SetPosition(position);
}
