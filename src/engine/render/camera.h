#pragma once

#include "engine/behaviour.h"

/// Looks at the world round its node. The view is 10.8 units wide, and 19.2 high or as much more as
/// the screen is taller than 9:16. The statics answer for the enabled camera, or for one at the
/// origin when there is none.
class Camera : public Component {
public:
    void Describe(Fields& fields) override { fields("background", background); }
    void OnEnable() override;
    void OnDisable() override;

    /// The one enabled last; empty when there is none.
    static Ref<Camera> Main();
    static Rect View();
    static float HalfHeight();
    /// The half-height at which the view fits the screen, whatever the camera is set to.
    static float FittingHalfHeight();
    /// Screen pixels count from the bottom left.
    static Vec2 ScreenToWorld(Vec2 point);
    static Vec2 WorldToScreen(Vec2 point);

    /// What this camera shows, whether or not it is the main one.
    Rect OwnView() const;
    Vec2 ToWorld(Vec2 screenPoint) const;

    /// Half the view's height; it starts as the one that fits the screen.
    float halfHeight = FittingHalfHeight();
    Color background = Colors::black;
};
