/*
 * Converts the screen's safe area from pixels to world heights and fits cameras to the design
 * width. The edges and the view size are kept in function statics, shared by all callers.
 */
#include "app/layout/safe_area.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

REGISTER_COMPONENT(CameraScaler, SafeAreaCover);

SafeArea::Edges SafeArea::Measure(float halfHeight, float screenHeight, const Rect& safe) {
    // With a half-height of 9.6 on 1920 pixels a pixel is 0.01 units, so a safe part from 50 to
    // 1820 gives a bottom of -9.1 and a top of 8.6.
    const float unitsPerPixel = 2 * halfHeight / screenHeight;
    return {halfHeight - (screenHeight - safe.max.y) * unitsPerPixel,
            safe.min.y * unitsPerPixel - halfHeight};
}

// The screen keeps its size while the game runs; a 0 is read as a view not yet set up.
const SafeArea::Edges& SafeArea::Measured() {
    static Edges edges;
    if (edges.top == 0 || edges.bot == 0) {
        edges =
            Measure(Camera::HalfHeight(), static_cast<float>(Screen::Height()), Screen::SafeRect());
    }
    return edges;
}

float CameraScaler::FittingHalfHeight() { return Camera::FittingHalfHeight(); }

Vec2 CameraScaler::Size() {
    static const Vec2 size = [] {
        const float height = 2 * FittingHalfHeight();
        return Vec2{
            height * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()),
            height};
    }();
    return size;
}

void CameraScaler::Wake() {
    // Set in Wake, so that components that measure the view in Start find the fitted size.
    for (const auto& camera : orthographicCameras) camera->halfHeight = FittingHalfHeight();
}

void SafeAreaCover::Start() {
    top->SetPosition({0, SafeArea::Top()});
    bot->SetPosition({0, SafeArea::Bot()});
}
