/*
 * Keeps the enabled cameras in the order they were enabled and answers the static calls from the
 * last. Views are rectangles in world units with the proportions of the screen, and the
 * conversions between pixels and world go through them.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

REGISTER_COMPONENT(Camera);

namespace {

constexpr double halfWidth = 5.4;
constexpr float leastHalfHeight = 9.6f;

std::vector<Camera*> enabledCameras;

}  // namespace

void Camera::OnEnable() { enabledCameras.push_back(this); }

// Erased wherever it stands; if it was last, the one enabled before it takes over again.
void Camera::OnDisable() { std::erase(enabledCameras, this); }

Ref<Camera> Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.back(); }

float Camera::FittingHalfHeight() {
    // At 1080 by 1920 this is 5.4 * 1920 / 1080 = 9.6, and at 1080 by 2400 it is 12. A wider
    // screen stays at 9.6 and sees more to the sides.
    return std::max(leastHalfHeight,
                    static_cast<float>(halfWidth * Screen::Height() / Screen::Width()));
}

float Camera::HalfHeight() {
    return enabledCameras.empty() ? FittingHalfHeight() : enabledCameras.back()->halfHeight;
}

namespace {

Rect ViewAround(Vec2 center, float halfHeight) {
    const float height = 2 * halfHeight;
    return Rect::Around(center, {height * Screen::Width() / Screen::Height(), height});
}

Vec2 ToWorldIn(const Rect& view, Vec2 point) {
    // One scale serves both axes because the view has the screen's proportions: 19.2 units over
    // 1920 pixels make 0.01 a pixel.
    return view.min + point * (view.Size().y / Screen::Height());
}

}  // namespace

Rect Camera::View() {
    const Vec2 center = enabledCameras.empty() ? Vec2{} : enabledCameras.back()->node->Position();
    return ViewAround(center, HalfHeight());
}

Vec2 Camera::ScreenToWorld(Vec2 point) { return ToWorldIn(View(), point); }

Rect Camera::OwnView() const { return ViewAround(node->Position(), halfHeight); }

Vec2 Camera::ToWorld(Vec2 screenPoint) const { return ToWorldIn(OwnView(), screenPoint); }

Vec2 Camera::WorldToScreen(Vec2 point) {
    const Rect view = View();
    return (point - view.min) * (Screen::Height() / view.Size().y);
}
