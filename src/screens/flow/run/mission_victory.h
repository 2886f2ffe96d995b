#pragma once

#include "data/gift.h"
#include "engine/behaviour.h"

class Label;

/// What a campaign mission pays, once.
Gift MissionBonus(int stage, int level, int mission);
/// The same as rich text: the currency's icon and the amount.
std::string MissionBonusText(int stage, int level, int mission);

/// A row that shows one mission of a stage, its bonus and whether its star is earned.
class MissionVictory : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int stage, int level, int mission);

private:
    Ref<Label> textMission;
    Ref<Label> textValue;
    Ref<Node> starFill;
    Ref<Node> starBox;
    Ref<Node> checkDone;
};
