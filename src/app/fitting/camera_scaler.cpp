/*
 * Works out the view's size from the fitting half height and the screen's proportions, and gives
 * that half height to the listed cameras as they wake.
 */
#include "app/fitting/camera_scaler.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

REGISTER_COMPONENT(CameraScaler);

// A half height of 9.6 on a 1080 by 1920 screen gives 10.8 by 19.2.
Vec2 CameraScaler::size() {
    const float height = 2 * Camera::FittingHalfHeight();
    return {height * Screen::Width() / Screen::Height(), height};
}

float CameraScaler::Aspect() { return Screen::Size().x / Screen::Size().y; }

void CameraScaler::Describe(Fields& fields) { fields("orthographicCameras", orthographicCameras); }

void CameraScaler::Wake() {
    for (const auto& camera : orthographicCameras) camera->halfHeight = Camera::FittingHalfHeight();
}

float SafeArea::top() { return Camera::FittingHalfHeight(); }

float SafeArea::bot() { return -top(); }
