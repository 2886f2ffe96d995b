/*
 * Fills a mission's row and passes changes of its switch on to the owner, without the new value.
 */
#include "screens/flow/challenges/item_challenge_mission.h"

#include "data/balance/run/data_balance_challenges.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ItemChallengeMission);

void ItemChallengeMission::Describe(Fields& fields) {
    fields("icon", icon)("textName", textName)("switchUI", switchUI);
}

void ItemChallengeMission::Setup(int mission, std::function<void()> onClick, bool isOn,
                                 bool isDone) {
    icon->SetSprite(SpriteFrame::Find(Format("challenges/missions/n{0}", mission)));
    textName->SetText(DataBalanceChallenges::GetMissionName(mission));
    // Must be set before SetOn and SetDone, which both trigger it: one Setup calls `onClick`
    // twice, the first time with the old done state.
    switchUI->onChange = [onClick](bool) {
        if (onClick) onClick();
    };
    switchUI->node->SetActive(true);
    switchUI->SetOn(isOn);
    switchUI->SetDone(isDone);
}
