#pragma once

#include "app/singleton.h"
#include "engine/behaviour.h"

namespace Oru::Gestures {

/// Each frame, runs the input channels that stand beside it. See the template "UI/Gestures".
class GesturesManager : public Singleton<GesturesManager> {
public:
    void Describe(Fields& fields) override { fields("uiLayer", uiLayer); }
    void Update() override;

private:
    /// The layers of on-screen controls.
    LayerMask uiLayer;
};

/// Posts `OnEscape` when the back key goes down.
class KeyboardInput : public Component {
public:
    void Read();

private:
    bool wasTyping = false;
};

}  // namespace Oru::Gestures
