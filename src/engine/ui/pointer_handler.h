#pragma once

#include "engine/scene/node.h"

/// Positions are world units; `node->ToWorld().Inverse()` takes them into a box.
struct PointerEvent {
    Vec2 position;
    /// Where the finger came down.
    Vec2 start;
    /// The finger is on the pressed node, or on something inside it.
    bool isOver = true;
};

/// Implemented by a component that answers fingers. While it is enabled its whole box catches them.
/// A press goes to the nearest node with handlers, from the one that was hit upwards.
class PointerHandler {
public:
    /// The handlers of a node that are taking presses.
    static std::vector<Ref<PointerHandler>> On(const Node& node);

    /// Answering false is the same as being disabled.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press went to a handler further down the tree.
    virtual void OnPointerDownInside() {}
    /// In each later frame of the press.
    virtual void OnPointerHeld(const PointerEvent&) {}
    /// The press is over: the finger lifted, or went on to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the finger lifted over the node and dragged nothing.
    virtual void OnTap() {}

    /// Asked from the pressed node upwards once the finger has clearly moved.
    virtual bool TakesDrag(Vec2 /*direction*/) { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd() {}

    /// Offered from the node under the mouse upwards, until one answers true.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// How far beyond its box, in canvas pixels, the node still catches a finger.
    virtual float Reach() const { return 0; }

protected:
    ~PointerHandler() = default;
};
