#pragma once

#include "engine/resources/fields.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_handler.h"

/// Reports what fingers do on its box, to template handlers and to listeners. Beside a button or a
/// scroll view it hears the same presses. With nothing bound it just catches taps.
class PointerArea : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    Signal<const PointerEvent&> pressed;
    /// In each later frame of the press.
    Signal<const PointerEvent&> held;
    Signal<const PointerEvent&> released;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override { held(event); }
    void OnPointerUp(const PointerEvent& event) override;

private:
    Call onDown;
    Call onUp;
};
