#pragma once

#include <map>

#include "engine/behaviour.h"

namespace Oru::Gestures {

/// Drives the world's `Single` buttons with the pointer, during scene loads too.
class StandaloneInput : public Component {
public:
    void Read(LayerMask uiLayer);

private:
    Ref<Node> oldButton;
};

/// Drives the world's `Multiple` buttons, each with a finger of its own.
class MultipleTouchInput : public Component {
public:
    void Read(LayerMask uiLayer);

private:
    bool IsHeld(const Ref<Node>& button) const;

    /// What each finger pressed, by the finger's id.
    std::map<int, Ref<Node>> fingerLookups;
};

}  // namespace Oru::Gestures
