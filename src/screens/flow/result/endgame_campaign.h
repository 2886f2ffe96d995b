#pragma once

#include <array>

#include "engine/behaviour.h"

class Animator;
class BoardEndgame;
class Image;
class Label;
class MissionSumary;

/// The result of a campaign run: stars and missions, or how far the ship got.
class EndgameCampaign : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows the panel, and ends when it has credited all that it pays.
    Routine SetEndgameCampaign(bool victory);

private:
    using Stars = std::array<bool, 3>;

    void UseTalentCharge();
    Routine IEMissions();
    Routine IEStampStars(Stars stars);

    Ref<BoardEndgame> boardEndgame;
    Ref<Label> textStage;
    Ref<Node> panelMissions;
    std::array<Ref<MissionSumary>, 3> allMissions;
    /// The stars take this emblem's place in the header.
    Ref<Node> emblem;
    Ref<Node> parentStars;
    std::array<Ref<Animator>, 3> allStarAnimators;
    Ref<Node> panelProcess;
    Ref<Node> panelTalents;
    Ref<Image> borderTalent;
    Ref<Image> iconTalent;
};
