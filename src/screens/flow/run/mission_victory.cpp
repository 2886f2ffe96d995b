/*
 * Works out a mission's bonus and fills the row that shows it. MissionBonus picks the currency and
 * amount, MissionBonusText turns them into rich text, and Setup puts that beside the mission's
 * description and completion marks.
 */
#include "screens/flow/run/mission_victory.h"

#include "data/stages/data_balance_maps.h"
#include "engine/text/label.h"

REGISTER_COMPONENT(MissionVictory);

Gift MissionBonus(int stage, int level, int mission) {
    constexpr int firstRubyMission = 2;
    // Missions count from 0, so 0 and 1 pay gold and 2 pays rubies.
    return {mission < firstRubyMission ? GiftType::Gold : GiftType::Ruby,
            DataBalanceMaps::GetBonus(stage, level, mission)};
}

std::string MissionBonusText(int stage, int level, int mission) {
    const Gift bonus = MissionBonus(stage, level, mission);
    return Format("<sprite name={0}_icon>{1}", bonus.type == GiftType::Gold ? "gold" : "ruby",
                  bonus.number);
}

void MissionVictory::Describe(Fields& fields) {
    fields("textMission", textMission)("textValue", textValue);
    fields("starFill", starFill)("starBox", starBox)("checkDone", checkDone);
}

void MissionVictory::Setup(int stage, int level, int mission) {
    const bool isDone = DataBalanceMaps::IsMissionCompleted(stage, level).at(mission);
    textMission->SetText(DataBalanceMaps::GetStringInfo(stage, level, mission));
    textValue->SetText(MissionBonusText(stage, level, mission));
    starFill->SetActive(isDone);
    // The empty box and the filled star are opposites, so one of them shows at a time.
    starBox->SetActive(!isDone);
    checkDone->SetActive(isDone);
}
