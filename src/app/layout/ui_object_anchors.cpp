/*
 * Moves a node by the difference between its anchor's place in the design frame and the same
 * anchor's place in the real view. The design place is recorded once, and each placement counts
 * from that record, not from where the node stands, so placing it repeatedly does not add up.
 */
#include "app/layout/ui_object_anchors.h"

#include "app/layout/object_scalers.h"
#include "app/layout/safe_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

REGISTER_COMPONENT(UIObjectAnchors);

namespace {

constexpr float tallestAspect = 1 / 2.3f;
constexpr float widestAspect = 0.75f;

/// -1 for the left or bottom side, 1 for the right or top, 0 when the anchor keeps to neither.
struct Sides {
    int x = 0;
    int y = 0;
};

Sides SidesOf(UIObjectAnchors::Anchor anchor) {
    using Anchor = UIObjectAnchors::Anchor;
    switch (anchor) {
        case Anchor::Bottom: return {0, -1};
        case Anchor::BottomLeft: return {-1, -1};
        case Anchor::BottomRight: return {1, -1};
        case Anchor::Top: return {0, 1};
        case Anchor::TopLeft: return {-1, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::Left: return {-1, 0};
        case Anchor::Right: return {1, 0};
        // None and Center have no side, so their shift is zero and placing returns the node to its
        // recorded position.
        default: return {};
    }
}

}  // namespace

void UIObjectAnchors::Describe(Fields& fields) {
    fields("uiCamera", uiCamera)("anchor", anchor)("playOnStart", playOnStart);
    fields("isFixedScreenMaxSize", isFixedScreenMaxSize);
}

void UIObjectAnchors::Start() {
    if (playOnStart) ObjectAnchor();
}

void UIObjectAnchors::GetRootAnchor() {
    // Only the first call passes. A later one would take an already shifted position for the
    // design place.
    if (std::exchange(init, true)) return;
    startPos = node->Position();
    zLocal = node->LocalZ();
    const Sides sides = SidesOf(anchor);
    anchorRoot = {static_cast<float>(sides.x) * haftOfW, static_cast<float>(sides.y) * haftOfH};
}

std::pair<float, float> UIObjectAnchors::ViewShape() const {
    float halfHeight = uiCamera ? uiCamera->halfHeight : Camera::HalfHeight();
    float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    if (isFixedScreenMaxSize) {
        // On a screen of aspect 0.4 with a half-height of 13.5 the limits give 12.42 and 1 / 2.3,
        // hence a half-width of 5.4.
        halfHeight = std::min(halfHeight, ObjectScaler::clampCamSize);
        aspect = Clamp(aspect, tallestAspect, widestAspect);
    }
    return {halfHeight, aspect};
}

Vec2 UIObjectAnchors::RealAnchor() const {
    const auto [halfHeight, aspect] = ViewShape();
    const Sides sides = SidesOf(anchor);
    const float y = sides.y > 0 ? SafeArea::Top() : sides.y < 0 ? SafeArea::Bot() : 0;
    return {static_cast<float>(sides.x) * halfHeight * aspect, y};
}

void UIObjectAnchors::ObjectAnchor() {
    GetRootAnchor();
    anchorReal = RealAnchor();
    // For TopRight with a real anchor of (5.4, 11.5) the shift is (0, 1.9): a node designed at y =
    // 8 goes to 9.9, still 1.6 below the edge.
    const Vec2 shift = anchorReal - anchorRoot;
    if (anchor == Anchor::Left || anchor == Anchor::Right) {
        // Side anchors keep the present y, so a vertical move made elsewhere since the record was
        // taken survives.
        node->SetPosition({startPos.x + shift.x, node->Position().y});
        return;
    }
    node->SetPosition(startPos + shift);
    // Restored last, so the local depth ends as recorded whatever the move did to it.
    node->SetLocalZ(zLocal);
}
