#pragma once

#include "engine/behaviour.h"

class Camera;

/// The world is laid out for a design frame 10.8 wide and 19.2 high, centred on the origin.
namespace DesignFrame {
inline constexpr float halfWidth = 5.4f;
inline constexpr float halfHeight = 9.6f;
}  // namespace DesignFrame

/// The world heights of the safe area's edges, for a camera centred on y = 0. Read through the
/// main camera the first time they are asked for, and again for as long as either is 0.
class SafeArea {
public:
    struct Edges {
        float top = 0;
        float bot = 0;
    };

    static float Top() { return Measured().top; }
    static float Bot() { return Measured().bot; }

    /// For a view `halfHeight` high on a screen `screenHeight` pixels tall, whose safe part is
    /// `safe`, in pixels from the bottom.
    static Edges Measure(float halfHeight, float screenHeight, const Rect& safe);

private:
    static const Edges& Measured();
};

/// Gives its cameras the size at which the whole design width shows.
class CameraScaler : public Component {
public:
    /// The view's width and height, fixed when first read.
    static Vec2 Size();
    /// At least the design height, and more on a screen taller than 9:16.
    static float FittingHalfHeight();

    void Describe(Fields& fields) override { fields("orthographicCameras", orthographicCameras); }
    void Wake() override;

private:
    std::vector<Ref<Camera>> orthographicCameras;
};

/// Puts two covers on the safe area's top and bottom edges.
class SafeAreaCover : public Component {
public:
    void Describe(Fields& fields) override { fields("top", top)("bot", bot); }
    void Start() override;

private:
    Ref<Node> top;
    Ref<Node> bot;
};
