#pragma once

#include "engine/resources/fields.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_handler.h"

class Box;
class Image;

/// A value within a range, shown from left to right. Not interactable, it is a progress bar.
class Slider : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowValue(); }
    void OnFieldAnimated() override { ShowValue(); }

    float Value() const { return value; }
    float Max() const { return max; }
    /// From 0 to 1.
    float Fraction() const { return InverseLerp(min, max, value); }
    /// Clamps, and tells the handler and the listeners only of a real change.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    /// May change the value, as `SetValue` would.
    void SetRange(float low, float high);

    Signal<float> changed;
    bool interactable = true;

    bool TakesPresses() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    void OnPointerHeld(const PointerEvent& event) override { MoveTo(event.position); }
    /// So that no scroll view takes the finger away.
    bool TakesDrag(Vec2) override { return true; }

private:
    void MoveTo(Vec2 worldPoint);
    void ShowValue();

    Call onChange;
    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Its `amount` follows the value.
    Ref<Image> fill;
    /// Travels across its parent, within its own margin.
    Ref<Box> handle;
};
