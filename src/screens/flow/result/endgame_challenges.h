#pragma once

#include <optional>

#include "engine/behaviour.h"
#include "screens/flow/challenges/challenge_gifts.h"

class ItemChallengeMission;
class Label;

/// The result of a challenge run: the missions that were taken on, and what a victory pays.
class EndgameChallenges : public Component {
public:
    void Describe(Fields& fields) override;
    /// Writes what a victory pays: the missions done, the level they may raise, and the reward.
    void Credit(bool victory);
    /// Shows what `Credit` wrote.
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

    /// The level that the run was played at, and what its victory paid.
    int levelPlayed = 0;
    std::optional<ChallengeGifts> gifts;
};
