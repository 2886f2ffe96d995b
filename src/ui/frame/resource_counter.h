#pragma once

#include "data/gift.h"
#include "engine/behaviour.h"

class Label;

/// Shows the player's rubies, gold or medals, and counts to the new amount on `GRUpdate`.
class ResourceCounter : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    int SavedAmount() const;
    void ShowAmount(int amount);
    Routine IECount();

    GiftType type = GiftType::Gold;
    Ref<Label> text;
    /// Swells while the number runs.
    Ref<Node> icon;
    /// Shown only if the button beside this component leads somewhere.
    Ref<Node> plus;

    int shown = 0;
    RoutineHandle counting;
};
