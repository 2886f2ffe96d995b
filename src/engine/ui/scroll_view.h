#pragma once

#include "engine/resources/fields.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_handler.h"

class Box;

/// A window on larger content, moved by dragging and by the wheel. Put a `Mask` beside it.
/// Disabled, it ignores the player but can still be moved from code.
class ScrollView : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void LateUpdate() override;
    void OnDisable() override;

    Box& Content() const { return *content; }
    /// From 0 to 1: bottom to top, or left to right. Content that fits is at the top or left.
    float NormalizedPosition();
    void SetNormalizedPosition(float value);
    /// Canvas pixels from the top or the left, up to `Range`.
    float Offset();
    void SetOffset(float value);
    float Range();
    /// Jumps so that a box inside the content is as near the middle as it can be.
    virtual void Reveal(Box& item);
    /// Ends any coasting.
    virtual void Stop() { velocity = 0; }

    /// A finger came down anywhere on it.
    Signal<> touched;
    /// In every frame in which the player, or their fling, moves it.
    Signal<> scrolled;

    void OnPointerDown(const PointerEvent&) override { OnPointerDownInside(); }
    void OnPointerDownInside() override;
    bool TakesDrag(Vec2 direction) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override { isDragged = false; }
    bool OnWheel(float notches) override;

protected:
    /// The nearest offset at which the content may rest.
    virtual float Clamped(float offset) { return Clamp(offset, 0, Range()); }
    /// One frame of movement while no finger holds it.
    virtual void Coast();
    /// The offset that puts the item in the middle of the window.
    float CenteringOffset(Box& item);
    void MoveTo(float offset);
    /// The part of a vector in the direction of growing offsets.
    float Along(Vec2 vector) const { return horizontal ? vector.x : -vector.y; }

    bool horizontal = false;
    /// Of the offset, in canvas pixels a second.
    float velocity = 0;

private:
    float ViewLength();
    float FingerPlace(const PointerEvent& event) const;
    void ShowThumb();

    Ref<Box> content;
    /// Stretched over the part of its parent that stands for what is in view.
    Ref<Box> thumb;

    bool isDragged = false;
    /// The place in the content that the finger holds.
    float grip = 0;
};
