#pragma once

#include "engine/ui/button.h"

/// A button that flips between on and off, and shows one of two nodes for it.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowState(); }

    bool IsOn() const { return isOn; }
    /// Tells the handler and the listeners only of a real change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Signal<bool> changed;

private:
    void OnClicked() override { SetOn(!isOn); }
    void ShowState();

    Call onChange;
    bool isOn = false;
    Ref<Node> whenOn;
    Ref<Node> whenOff;
};
