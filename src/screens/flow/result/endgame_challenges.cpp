/*
 * Settles a challenge run: `Credit` saves the missions done, raises the level when none is left
 * open and pays the gifts, then `SetEndgameChallenges` shows the outcome. The two share
 * `levelPlayed` and `gifts`, so crediting has to come first. The challenge and its chosen missions
 * come from the run's setup.
 */
#include "screens/flow/result/endgame_challenges.h"

#include "data/balance/run/data_balance_challenges.h"
#include "data/data_gift_box.h"
#include "data/save/data_save_challenges.h"
#include "engine/text/label.h"
#include "screens/flow/challenges/item_challenge_mission.h"

REGISTER_COMPONENT(EndgameChallenges);

namespace {

using DataSaveChallenges::ChallangeLevel;
using DataSaveChallenges::IsMissionCompleted;
using GameChallengeSetup::challenge;
using GameChallengeSetup::missions;

/// The last mission of a level raises the level, and its missions begin anew.
void SaveMissions() {
    for (int mission = 0; mission < std::ssize(missions); ++mission) {
        if (missions[mission]) IsMissionCompleted.Set(challenge, mission, true);
    }
    // Counts missions from earlier runs too. Of three missions with 0 and 1 done before and 2 done
    // now, none is false, so the level rises and all three are cleared.
    if (std::ranges::count(CompletedMissions(challenge), false) > 0) return;
    ChallangeLevel.Add(challenge, 1);
    for (int mission = 0; mission < std::ssize(missions); ++mission) {
        IsMissionCompleted.Set(challenge, mission, false);
    }
}

}  // namespace

void EndgameChallenges::Describe(Fields& fields) {
    fields("textStage", textStage)("panelChallengeMissions", panelChallengeMissions);
    fields("allMissions", allMissions)("panelChallengeRewards", panelChallengeRewards);
    fields("panelFailed", panelFailed);
}

void EndgameChallenges::Credit(bool victory) {
    // Read before `SaveMissions` can raise the level, so that the title names the one that was
    // played.
    levelPlayed = ChallangeLevel(challenge);
    gifts.reset();
    if (!victory) return;
    // Has to be taken before `SaveMissions`, which sets these flags and may clear them all again;
    // the gifts depend on how they stood before the run.
    const auto doneBefore = CompletedMissions(challenge);
    SaveMissions();
    gifts = ChallengeGifts::For(challenge, missions, doneBefore);
    // `base` is wrapped in an optional to share the list with the two gifts that may be absent.
    for (const auto& gift : {std::optional(gifts->base), gifts->bonus, gifts->clear}) {
        if (gift) DataGiftBox::SaveGifts(*gift);
    }
}

void EndgameChallenges::SetEndgameChallenges(bool victory) {
    node->SetActive(true);
    textStage->SetText(
        Format("{0} [LV {1}]", DataBalanceChallenges::GetChallengeName(challenge), levelPlayed));
    ShowMissions(victory);
    panelChallengeRewards->node->SetActive(victory);
    panelFailed->SetActive(!victory);
    // Empty after a defeat, as `Credit` resets it before it returns.
    if (gifts) panelChallengeRewards->Show(*gifts);
}

void EndgameChallenges::ShowMissions(bool victory) {
    panelChallengeMissions->SetActive(std::ranges::count(missions, true) > 0);
    for (int mission = 0; mission < std::ssize(missions); ++mission) {
        ItemChallengeMission& row = *allMissions.at(mission);
        row.node->SetActive(missions[mission]);
        row.Setup(mission, {}, /*isOn=*/false, /*isDone=*/true);
        // Comes after `Setup`, which has just drawn the row as done, and takes that back for a
        // defeat.
        if (!victory) row.Off();
    }
}
