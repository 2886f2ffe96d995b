/*
 * Sets a sprite's height once, at start, from the camera's half height; later changes of the
 * camera are not followed.
 */
#include "app/fitting/scalers.h"

#include "app/fitting/camera_scaler.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(ObjectScaler);

void ObjectScaler::Describe(Fields& fields) {
    fields("objectScale", objectScale)("isFullScreen", isFullScreen);
}

void ObjectScaler::Wake() {
    if (!objectScale) objectScale = node->Get<Sprite>();
}

void ObjectScaler::Start() {
    const float halfHeight = std::min(Camera::HalfHeight(), clampCamSize);
    // Without `isFullScreen`, a sprite 4 high under a half height of 12 becomes 4 * 12 / 9.6 = 5
    // high.
    objectScale->size.y =
        isFullScreen ? 2 * halfHeight : objectScale->Size().y * halfHeight / designHalfSize.y;
}
