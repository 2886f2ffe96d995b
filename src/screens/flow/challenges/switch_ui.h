#pragma once

#include <functional>

#include "engine/behaviour.h"

/// A switch with a third look for "done". Every change, and every setting, tells `onChange`.
class SwitchUI : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    bool IsDone() const { return isDone; }
    void SetOn(bool value);
    void SetDone(bool value);

    std::function<void(bool)> onChange;

private:
    void OnClick() { SetOn(!isOn); }
    void UpdateState();

    Ref<Node> parentOn;
    Ref<Node> parentOff;
    Ref<Node> parentDone;
    bool isOn = false;
    bool isDone = false;
};
