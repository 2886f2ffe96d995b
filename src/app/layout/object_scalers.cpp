/*
 * Resizes sprites and box colliders so that art laid out for a view half-height of 9.6 suits the
 * view the camera really shows. In most of these components Wake fills empty references from the
 * node itself and Start then measures the view once, so a later change of view is not followed.
 * The exceptions are the stretch between two points, redone at each enabling, and the item scale,
 * redone each frame.
 */
#include "app/layout/object_scalers.h"

#include "app/layout/safe_area.h"
#include "app/layout/ui_object_anchors.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(BgObjectScaler, BgObjectScalePoints, ObjectFullScreen, ObjectScaler, PanelScaler,
                   ScaleObject, UIObjectScaler, ItemScaler);

namespace {

/// The widest screen that `ScaleObject` fills, 3 : 4.
constexpr float widestAspect = 0.75f;

float ViewHalfHeight() { return Camera::HalfHeight(); }

float ViewAspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

// A reference that is already set is kept, so the node's own component is only the fallback.
template <class T>
void FindOwn(const Node& node, Ref<T>& field) {
    if (!field) field = node.Get<T>();
}

void SetHeight(Sprite& sprite, float height) { sprite.size = {sprite.Size().x, height}; }

// The collider is optional, so an empty reference is passed over.
void SetHeight(const Ref<BoxCollider>& box, float height) {
    if (box) box->SetSize({box->Size().x, height});
}

}  // namespace

void SpriteBoxScaler::Describe(Fields& fields) {
    fields("objectScale", objectScale)("boxScale", boxScale);
}

void SpriteBoxScaler::Wake() {
    FindOwn(*node, objectScale);
    FindOwn(*node, boxScale);
}

void BgObjectScaler::Describe(Fields& fields) {
    SpriteBoxScaler::Describe(fields);
    fields("parentAnchorOnTop", parentAnchorOnTop)("unAnchorTop", unAnchorTop);
}

void BgObjectScaler::Start() {
    const float halfHeight = ViewHalfHeight();
    SetHeight(*objectScale, 2 * halfHeight);
    SetHeight(boxScale, 2 * halfHeight);
    // With a half-height of 12 the shift is 2.4. For a sprite centred on its node at scale 1,
    // moving up by it leaves the bottom edge at 2.4 - 12 = -9.6 from the parent, and moving down
    // leaves the top edge at 9.6. If both flags are set, `parentAnchorOnTop` wins.
    const float shift = halfHeight - DesignFrame::halfHeight;
    if (parentAnchorOnTop) {
        node->SetLocalPosition({0, shift});
    } else if (unAnchorTop) {
        node->SetLocalPosition({0, -shift});
    }
}

void BgObjectScalePoints::Describe(Fields& fields) {
    fields("sprRenderder", sprRenderder)("pointTop", pointTop)("pointBot", pointBot);
}

void BgObjectScalePoints::OnEnable() {
    const float top = pointTop->Position().y;
    const float bot = pointBot->Position().y;
    // The absolute value lets the points stand in either order: 6 and -2 give a height of 8
    // centred at y = 2.
    SetHeight(*sprRenderder, std::abs(top - bot));
    sprRenderder->node->SetPosition({0, (top + bot) / 2});
}

void ObjectFullScreen::Describe(Fields& fields) {
    fields("bgRenderer", bgRenderer)("boxScale", boxScale);
}

void ObjectFullScreen::Wake() {
    FindOwn(*node, bgRenderer);
    FindOwn(*node, boxScale);
}

void ObjectFullScreen::Start() {
    const float height = 2 * ViewHalfHeight();
    const Vec2 view{height * ViewAspect(), height};
    bgRenderer->size = view;
    if (boxScale) boxScale->SetSize(view);
}

void ObjectScaler::Describe(Fields& fields) {
    fields("objectScale", objectScale)("isFullScreen", isFullScreen);
}

void ObjectScaler::Wake() { FindOwn(*node, objectScale); }

void ObjectScaler::Start() {
    // The cap comes first, so it holds for both cases below. With a half-height of 12, a sprite 4
    // high that is not full-screen becomes 4 * 12 / 9.6 = 5 high.
    const float halfHeight = std::min(ViewHalfHeight(), clampCamSize);
    const float height = isFullScreen
                             ? 2 * halfHeight
                             : objectScale->Size().y * halfHeight / DesignFrame::halfHeight;
    SetHeight(*objectScale, height);
}

void PanelScaler::Describe(Fields& fields) {
    SpriteBoxScaler::Describe(fields);
    fields("point", point)("pointAnchors", pointAnchors)("callback", callback);
}

void PanelScaler::Start() {
    // Both ends are anchored here, before the distance is taken, because their own Start may not
    // have run yet. Anchoring twice does no harm, since it counts from the recorded design place.
    if (const auto ownAnchors = node->Get<UIObjectAnchors>()) ownAnchors->ObjectAnchor();
    if (pointAnchors) pointAnchors->ObjectAnchor();
    const float height = std::abs(node->Position().y - point->Position().y);
    SetHeight(*objectScale, height);
    SetHeight(boxScale, height);
    callback();
}

void ScaleObject::Start() {
    // Dividing by the node's own scale cancels the enlargement that the scale brings: a view 14.4
    // wide at scale 2 needs a size of 7.2. The scale of parents is not taken into account.
    const float width = 2 * CameraScaler::FittingHalfHeight() *
                        std::min(ViewAspect(), widestAspect) / node->LocalScale().x;
    objectScale->size = {width, objectScale->Size().y};
    if (boxScale) boxScale->SetSize({width, objectScale->Size().y});
}

void UIObjectScaler::Describe(Fields& fields) { fields("image", image); }

void UIObjectScaler::Wake() { FindOwn(*node, image); }

void UIObjectScaler::Start() {
    // This multiplies the present size, so a second run would enlarge the picture again.
    image->size = image->Size() * (ViewHalfHeight() / DesignFrame::halfHeight);
}

void ItemScaler::Update() {
    // With `amount` 0.5 an item at world x = 1 has scale 0.5, and from x = 2 on the clamp holds it
    // at 0 instead of letting it turn negative.
    const float shrink = 1 - Clamp(amount * std::abs(node->Position().x), 0, 1);
    node->SetLocalScale(shrink);
}
