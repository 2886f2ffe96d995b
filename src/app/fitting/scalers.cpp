#include "app/fitting/scalers.h"

#include "app/fitting/camera_scaler.h"
#include "app/fitting/ui_object_anchors.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(BgObjectScaler, BgObjectScalePoints, ObjectFullScreen, ObjectScaler, PanelScaler,
                   ScaleObject, UIObjectScaler, ItemScaler);

void SpriteScaler::Describe(Fields& fields) {
    fields("objectScale", objectScale)("boxScale", boxScale);
}

void SpriteScaler::Wake() {
    if (!objectScale) objectScale = node->Get<Sprite>();
    if (!boxScale) boxScale = node->Get<BoxCollider>();
}

void SpriteScaler::SetHeight(float height) {
    if (objectScale) objectScale->size.y = height;
    if (boxScale) boxScale->SetSize({boxScale->Size().x, height});
}

void SpriteScaler::SetSize(Vec2 size) {
    if (objectScale) objectScale->size = size;
    if (boxScale) boxScale->SetSize(size);
}

void BgObjectScaler::Describe(Fields& fields) {
    SpriteScaler::Describe(fields);
    fields("parentAnchorOnTop", parentAnchorOnTop)("unAnchorTop", unAnchorTop);
}

void BgObjectScaler::Start() {
    SetHeight(2 * Camera::HalfHeight());
    const float extra = Camera::HalfHeight() - designHalfSize.y;
    if (parentAnchorOnTop || unAnchorTop) {
        node->SetLocalPosition({0, parentAnchorOnTop ? extra : -extra});
    }
}

void BgObjectScalePoints::Describe(Fields& fields) {
    fields("sprRenderder", objectScale)("pointTop", pointTop)("pointBot", pointBot);
}

void BgObjectScalePoints::OnEnable() {
    const float top = pointTop->Position().y;
    const float bottom = pointBot->Position().y;
    objectScale->size.y = std::abs(top - bottom);
    objectScale->node->SetPosition({0, (top + bottom) / 2});
}

void ObjectFullScreen::Describe(Fields& fields) {
    fields("bgRenderer", objectScale)("boxScale", boxScale);
}

void ObjectFullScreen::Start() { SetSize(Camera::View().Size()); }

void ObjectScaler::Describe(Fields& fields) {
    fields("objectScale", objectScale)("isFullScreen", isFullScreen);
}

void ObjectScaler::Start() {
    const float halfHeight = std::min(Camera::HalfHeight(), clampCamSize);
    objectScale->size.y =
        isFullScreen ? 2 * halfHeight : objectScale->Size().y * halfHeight / designHalfSize.y;
}

void PanelScaler::Describe(Fields& fields) {
    SpriteScaler::Describe(fields);
    fields("point", point)("pointAnchors", pointAnchors)("callback", callback);
}

void PanelScaler::Start() {
    if (const auto ownAnchors = node->Get<UIObjectAnchors>()) ownAnchors->ObjectAnchor();
    if (pointAnchors) pointAnchors->ObjectAnchor();
    SetHeight(std::abs(node->Position().y - point->Position().y));
    for (const Call& call : callback) call();
}

void ScaleObject::Start() {
    const float width = CameraScaler::size().y * std::min(CameraScaler::Aspect(), widestAspect);
    SetSize({width / node->LocalScale().x, objectScale->Size().y});
}

void UIObjectScaler::Describe(Fields& fields) { fields("image", objectScale); }

void UIObjectScaler::Start() {
    objectScale->size = objectScale->Size() * (Camera::HalfHeight() / designHalfSize.y);
}

void ItemScaler::Update() {
    node->SetLocalScale(1 - Clamp01(amount * std::abs(node->Position().x)));
}
