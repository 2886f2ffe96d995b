#pragma once

#include <map>
#include <span>

#include "engine/behaviour.h"

class Camera;
class Collider;
struct Finger;

namespace Oru::Gestures {

/// A finger that pressed a button of the world. The finger's own id is the key it is kept under.
struct Finger {
    int fingerId = 0;
    Ref<Node> fingerObject;
    Ref<Camera> cameraLookAt;
};

/// Presses buttons of the world whose touch type is `Multiple`, each finger on its own: a finger
/// presses the button it lands on, and holds it until it lifts. Nothing is held during a load.
class MultipleTouchInput : public Component {
public:
    void Read(std::span<const Ref<Camera>> cameras, LayerMask uiLayer);

private:
    /// False when another finger already holds what this one landed on: the rest of the frame's
    /// touches then wait for the next frame.
    bool ReadTouch(const Ref<Camera>& camera, const ::Finger& touch, LayerMask uiLayer);

    std::map<int, Finger> fingerLookups;
};

/// Presses buttons of the world whose touch type is `Single` with the pointer. A `Multiple` one
/// hears it only while no finger touches the screen.
class StandaloneInput : public Component {
public:
    void Read(std::span<const Ref<Camera>> cameras, LayerMask uiLayer);

private:
    Ref<Collider> oldButton;
};

}  // namespace Oru::Gestures
