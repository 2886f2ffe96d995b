/*
 * Passes a press and its release to the template's handler first, then to the listeners of the
 * matching signal.
 */
#include "engine/ui/pointer_area.h"

#include "engine/ui/box.h"

REGISTER_COMPONENT(PointerArea);

void PointerArea::Describe(Fields& fields) { fields("onDown", onDown)("onUp", onUp); }

void PointerArea::Wake() { Box::Of(*node); }

void PointerArea::OnPointerDown(const PointerEvent& event) {
    onDown();
    pressed(event);
}

void PointerArea::OnPointerUp(const PointerEvent& event) {
    onUp();
    released(event);
}
