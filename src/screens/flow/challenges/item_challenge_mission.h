#pragma once

#include "screens/flow/challenges/switch_ui.h"

class Image;
class Label;

/// A row that shows one of a challenge's five missions, with a switch to take it on.
class ItemChallengeMission : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onClick` may be empty; it is already called during the set-up.
    void Setup(int mission, std::function<void()> onClick, bool isOn, bool isDone);
    void Off() { switchUI->node->SetActive(false); }
    bool IsOn() const { return switchUI->IsOn(); }
    bool IsDone() const { return switchUI->IsDone(); }

private:
    Ref<Image> icon;
    Ref<Label> textName;
    Ref<SwitchUI> switchUI;
};
