/*
 * Funnels clicks and set-up through UpdateState, which reports the state and picks one of three
 * looks.
 */
#include "screens/flow/challenges/switch_ui.h"

REGISTER_COMPONENT(SwitchUI);

void SwitchUI::Describe(Fields& fields) {
    fields("parentOn", parentOn)("parentOff", parentOff)("parentDone", parentDone);
    fields("OnClick", &SwitchUI::OnClick);
}

void SwitchUI::SetOn(bool value) {
    isOn = value;
    UpdateState();
}

void SwitchUI::SetDone(bool value) {
    isDone = value;
    UpdateState();
}

void SwitchUI::UpdateState() {
    // The listener runs after the value is stored but before the looks change.
    if (onChange) onChange(isOn);
    parentDone->SetActive(isDone);
    parentOn->SetActive(isOn && !isDone);
    parentOff->SetActive(!isOn && !isDone);
}
