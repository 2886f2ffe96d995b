/*
 * Works out the pay for a challenge from the missions chosen now and those done before, and shows
 * it on three cards. For only calculates, so a screen can call it again whenever a choice changes.
 */
#include "screens/flow/challenges/challenge_gifts.h"

#include "data/balance/run/data_balance_challenges.h"
#include "data/save/data_save_challenges.h"
#include "ui/frame/gift_box.h"

REGISTER_COMPONENT(ChallengeGiftsView);

using GameChallengeSetup::Missions;

ChallengeGifts ChallengeGifts::For(int challenge, const Missions& chosen,
                                   const Missions& doneBefore) {
    int newlyDone = 0;
    bool isCleared = true;
    for (size_t mission = 0; mission < chosen.size(); ++mission) {
        // A mission done before earns no second bonus. With 100 gold as base, three chosen and one
        // of them already done, the bonus is 200.
        newlyDone += chosen[mission] && !doneBefore[mission];
        // Earlier missions count too, so the clear gift needs only the remaining ones to be
        // chosen.
        isCleared &= chosen[mission] || doneBefore[mission];
    }
    const int gold = DataBalanceChallenges::AllChallengeRewards().at(challenge);
    ChallengeGifts gifts;
    gifts.base = {GiftType::Gold, gold};
    if (newlyDone > 0) gifts.bonus = Gift{GiftType::Gold, gold * newlyDone};
    if (isCleared) gifts.clear = DataBalanceChallenges::GetGiftClear(challenge);
    return gifts;
}

Missions CompletedMissions(int challenge) {
    Missions done{};
    for (int mission = 0; mission < std::ssize(done); ++mission) {
        done[mission] = DataSaveChallenges::IsMissionCompleted(challenge, mission);
    }
    return done;
}

void ChallengeGiftsView::Describe(Fields& fields) {
    fields("allGiftBoxes", allGiftBoxes)("addObject", addObject);
}

void ChallengeGiftsView::Show(const ChallengeGifts& gifts) {
    // The order must match that of `allGiftBoxes`, as both are read by the same index.
    const std::optional<Gift> shown[] = {gifts.base, gifts.bonus, gifts.clear};
    for (size_t index = 0; index < allGiftBoxes.size(); ++index) {
        allGiftBoxes[index]->node->SetActive(shown[index].has_value());
        if (shown[index]) allGiftBoxes[index]->SetGift(*shown[index]);
    }
    addObject->SetActive(gifts.bonus.has_value());
}
