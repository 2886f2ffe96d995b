#pragma once

#include <array>
#include <optional>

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
    /// Writes all that the panel pays: quests, stars, the next stage, mission bonuses or the
    /// talent charge that a defeat uses.
    void Credit(bool victory);
    /// Shows what `Credit` wrote, and ends when the show is over.
    Routine SetEndgameCampaign(bool victory);

private:
    using Stars = std::array<bool, 3>;

    void ShowTalentCharge(int id);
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

    /// What `Credit` found: the stars saved before the run and after it, and the last mission
    /// that the run reached.
    Stars starsBefore{};
    Stars starsEarned{};
    int reached = -1;
    std::optional<int> talentUsed;
};
