#pragma once

#include "app/singleton.h"
#include "engine/behaviour.h"

class Camera;

namespace Oru::Gestures {

class MultipleTouchInput;
class PlayerInput;
class StandaloneInput;
class KeyboardInput;

/// Each frame, runs the input channels that stand beside it: the pointer and the fingers on the
/// buttons of the world, the ship's finger, then the back key. See the template "UI/Gestures".
class GesturesManager : public Singleton<GesturesManager> {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

private:
    /// The cameras through which the buttons of the world are looked for. A scene that names none
    /// looks through its main camera.
    std::vector<Ref<Camera>> listCameras;
    /// The layers of on-screen controls.
    LayerMask uiLayer;

    Ref<PlayerInput> playerInput;
    Ref<MultipleTouchInput> multipleTouchInput;
    Ref<StandaloneInput> standaloneInput;
    Ref<KeyboardInput> keyboardInput;
};

/// Posts `OnEscape` when the back key goes down.
class KeyboardInput : public Component {
public:
    void Read();

private:
    bool wasTyping = false;
};

}  // namespace Oru::Gestures
