#include "app/fitting/scalers.h"

#include "app/fitting/camera_scaler.h"
#include "app/fitting/ui_object_anchors.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(ObjectScaler, PanelScaler);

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
