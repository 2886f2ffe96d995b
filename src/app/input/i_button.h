#pragma once

#include "engine/scene/node.h"

/// Which input channel drives a button of the world: the pointer, or each finger on its own.
enum class TouchType { Single, Multiple };

/// A button of the world, with a collider on a control layer, that the input channels press.
/// Positions are the finger's in world units; `hit` is the node whose collider lies under the
/// finger now, or empty.
class IButton {
public:
    virtual TouchType GetTouchType() const = 0;
    virtual void OnButtonDown(Vec2 pos) = 0;
    virtual void OnButton(const Ref<Node>& hit, Vec2 pos) = 0;
    virtual void OnButtonUp(const Ref<Node>& hit, Vec2 pos) = 0;

protected:
    ~IButton() = default;
};
