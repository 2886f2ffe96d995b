#pragma once

#include "engine/behaviour.h"

class Camera;

/// Half the frame that the world is laid out for. A taller screen shows more above and below it.
inline constexpr Vec2 designHalfSize{5.4f, 9.6f};

/// Sizes cameras so that the whole design frame shows.
class CameraScaler : public Component {
public:
    /// Of the view, in world units.
    static Vec2 size();
    /// Width over height.
    static float Aspect();

    void Describe(Fields& fields) override;
    void Wake() override;

private:
    std::vector<Ref<Camera>> orthographicCameras;
};

/// The world heights between which nothing hides the screen, for a camera at y = 0. A window has
/// no notch, so they are the view's own edges.
namespace SafeArea {

float top();
float bot();

}  // namespace SafeArea
