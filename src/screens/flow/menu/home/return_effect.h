#pragma once

#include "engine/behaviour.h"

/// A spark that flies from this node to a button, to show where something can be found again.
class ReturnEffect : public Component {
public:
    /// The button to fly to when the home board is next opened.
    static inline Ref<Node> fxReturnTarget;
    /// Makes that the button just pressed.
    static void RememberOpenButton();

    void OnEnable() override;
    /// Nothing flies to a button that is hidden.
    void FlyTo(const Ref<Node>& target);

private:
    Routine IEMoveEffectPopup(Ref<Node> spark, Ref<Node> target);
    void Recall(const Ref<Node>& spark);

    std::vector<Ref<Node>> allFxPopup;
};
