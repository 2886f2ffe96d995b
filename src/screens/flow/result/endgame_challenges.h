#pragma once

#include "engine/behaviour.h"

class ChallengeGiftsView;
class ItemChallengeMission;
class Label;

/// The result of a challenge run: the missions that were taken on, and what a victory pays.
class EndgameChallenges : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows the panel and credits the reward.
    void SetEndgameChallenges(bool victory);

private:
    void ShowMissions(bool victory);

    Ref<Label> textStage;
    Ref<Node> panelChallengeMissions;
    /// One row for each mission; those not taken on stay hidden.
    std::vector<Ref<ItemChallengeMission>> allMissions;
    Ref<ChallengeGiftsView> panelChallengeRewards;
    /// Stands in for the rewards after a defeat.
    Ref<Node> panelFailed;
};
