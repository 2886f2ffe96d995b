#pragma once

#include "engine/behaviour.h"

class Camera;
struct Finger;

namespace Oru::Gestures {

/// Follows the one finger that steers the ship: the first that is not on a control. It posts
/// `OnTouchDown`, `OnTouchMove` and `OnTouchUp` with a world position (`Vec2`), and in every frame
/// `OnHold` with an `IntAndFloat`: `secondFinger` and its distance in the frame another one lands.
class PlayerInput : public Component {
public:
    static constexpr int secondFinger = 2;

    void Describe(Fields& fields) override;
    void Read(LayerMask uiLayer);

private:
    static constexpr int noFinger = -1;

    void Pick(LayerMask uiLayer);
    void Follow(const ::Finger& tracked, LayerMask uiLayer);
    bool IsFree(const ::Finger& finger, LayerMask uiLayer) const;
    /// Through `cameraPlayer`, for the ship.
    Vec2 WorldPosition(const ::Finger& finger) const;
    /// Through `cameraUI`, for the controls.
    Vec2 UIPosition(const ::Finger& finger) const;
    Ref<Node> ControlUnder(const ::Finger& finger, LayerMask uiLayer) const;

    // A scene that names no camera sees through its main one.
    Ref<Camera> cameraPlayer;
    Ref<Camera> cameraUI;

    /// Controls that the ship can be steered through.
    std::vector<Ref<Node>> allIgroneUI;
    int fingerId = noFinger;
};

}  // namespace Oru::Gestures
