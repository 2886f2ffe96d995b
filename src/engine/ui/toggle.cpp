/*
 * Keeps an on or off state, shows the node that goes with it, and tells the handler, then the
 * listeners, when a click or `SetOn` changes it.
 */
#include "engine/ui/toggle.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    fields("onChange", onChange)("isOn", isOn)("whenOn", whenOn)("whenOff", whenOff);
    Button::Describe(fields);
}

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    SetOnSilently(value);
    onChange();
    changed(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    ShowState();
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}
