/*
 * Keeps a number within a range, shows it by a fill and a handle, and lets a finger set it.
 * Presses and code both pass through `SetValueSilently`, which rounds, clamps and redraws.
 */
#include "engine/ui/slider.h"

#include "engine/ui/box.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    fields("onChange", onChange)("value", value)("min", min)("max", max);
    fields("wholeNumbers", wholeNumbers)("interactable", interactable);
    fields("fill", fill)("handle", handle);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compared after rounding and clamping: with whole numbers, 3.2 on top of 3 tells nobody.
    if (value == before) return;
    onChange();
    changed(value);
}

void Slider::SetValueSilently(float wanted) {
    value = Clamp(wholeNumbers ? RoundToInt(wanted) : wanted, min, max);
    ShowValue();
}

void Slider::SetRange(float low, float high) {
    min = low;
    max = high;
    SetValue(value);
}

void Slider::MoveTo(Vec2 worldPoint) {
    Rect track = Box::Of(*node).Bounds();
    // Narrowed to the handle's travel, so the handle lands under the finger.
    if (handle) track = handle->Margin().Inside(track);
    const float x = node->ToWorld().Inverse().Point(worldPoint).x;
    SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, x)));
}

void Slider::ShowValue() {
    if (fill) fill->amount = Fraction();
    if (handle) handle->SetAnchor({{Fraction(), 0.5f}, {Fraction(), 0.5f}});
}
