/*
 * Settles a campaign run in two steps: one call writes all that the run pays or costs, then a
 * coroutine plays the show from what that call left behind. The stars before and after, the last
 * mission reached and the talent spent are kept in fields, so `Credit` has to run before
 * `SetEndgameCampaign`. The show saves nothing; its cards repeat bonuses that are already in the
 * save.
 */
#include "screens/flow/result/endgame_campaign.h"

#include "app/audio/audio_manager.h"
#include "app/events.h"
#include "data/balance/data_balance_play.h"
#include "data/balance/rewards/data_balance_quest.h"
#include "data/data_common.h"
#include "data/data_gift_box.h"
#include "data/data_talents.h"
#include "data/save/data_save_talent.h"
#include "data/stages/data_balance_maps.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "play/run/data_collect.h"
#include "play/run/game_setup.h"
#include "screens/flow/result/board_endgame.h"
#include "screens/flow/result/mission_sumary.h"
#include "screens/flow/run/mission_victory.h"
#include "screens/flow/run/stage_texts.h"
#include "screens/rewards/quests/quest_rules.h"

REGISTER_COMPONENT(EndgameCampaign);

namespace {

constexpr float starInterval = 0.3f;
constexpr float missionInterval = 0.5f;

// True for stage index 1 and then for 4, 9, 14 and so on: (4 + 1) % 5 is 0. Index 0 gives 1 and
// does not count.
bool CountsAsBossStage(int stage) { return stage == 1 || (stage + 1) % 5 == 0; }

// Results are gathered with `|=`, which does not short-circuit, so a later quest still advances
// when an earlier one has counted. The event goes out at most once, after the progress is written.
void AdvanceQuests(bool victory) {
    bool counted = QuestRules::AddDailyQuestProgress(DailyQuest::FinishRuns, 1);
    counted |= QuestRules::AddWeeklyQuestProgress(WeeklyQuest::FinishRuns, 1);
    QuestRules::AddWeeklyQuestProgress(WeeklyQuest::KillEnemies, DataCollect::Kill);
    if (victory && CountsAsBossStage(GameCampaignSetup::StageIndex)) {
        counted |= QuestRules::AddWeeklyQuestProgress(WeeklyQuest::BeatBosses, 1);
    }
    if (victory) counted |= QuestRules::AddDailyQuestProgress(DailyQuest::WinRuns, 1);
    if (counted) Events::Post(EventID::OnCheckQuest);
}

}  // namespace

void EndgameCampaign::Describe(Fields& fields) {
    fields("boardEndgame", boardEndgame)("textStage", textStage);
    fields("panelMissions", panelMissions)("allMissions", allMissions);
    fields("emblem", emblem)("parentStars", parentStars)("allStarAnimators", allStarAnimators);
    fields("panelProcess", panelProcess)("panelTalents", panelTalents);
    fields("borderTalent", borderTalent)("iconTalent", iconTalent);
}

void EndgameCampaign::Credit(bool victory) {
    AdvanceQuests(victory);
    // Cleared first, so that a defeat which spends no charge does not show the one from an earlier
    // run.
    talentUsed.reset();
    if (!victory) {
        const int id = DataSaveTalent::CurrentTalentID();
        // With no talent chosen or no charge left nothing is spent, and `talentUsed` stays empty,
        // which keeps the talent panel out of the show.
        if (id < 0 || DataSaveTalent::TalentNumber(id) < 1) return;
        DataSaveTalent::TalentNumber.Add(id, -1);
        talentUsed = id;
        return;
    }

    const int stage = GameCampaignSetup::StageIndex;
    const int level = GameCampaignSetup::StageMode;
    // Must be read before the new stars are saved: the bonus loop below and the rows of the show
    // both use it to tell a new mission from an old one.
    starsBefore = DataBalanceMaps::IsMissionCompleted(stage, level);
    reached =
        DataBalanceMaps::GetMissionCompleted(DataCollect::Kill, DataCollect::EnemyCount, level);
    starsEarned = starsBefore;
    // Starting from the old stars means that a weaker replay loses none: with {true, true, false}
    // saved and `reached` 0, the array stays as it was. A `reached` of -1 fills nothing.
    std::fill_n(starsEarned.begin(), reached + 1, true);
    if (starsEarned != starsBefore) {
        // The next stage is considered only when this one is the current target and the run added
        // a star; a replay that earns nothing new skips both writes.
        if (stage == DataSavePlay::StageTarget()) DataBalancePlay::CheckAndUnlockNewStage();
        DataSavePlay::SetStageStarNumber(stage, level, starsEarned);
    }
    for (int mission = 0; mission <= reached; ++mission) {
        // Pays each mission once over all runs. With {true, false, false} before and `reached` 2,
        // missions 1 and 2 are paid and mission 0 is not.
        if (!starsBefore[mission]) DataGiftBox::SaveGifts(MissionBonus(stage, level, mission));
    }
}

Routine EndgameCampaign::SetEndgameCampaign(bool victory) {
    node->SetActive(true);
    textStage->SetText(GetStageStringHeader());
    panelProcess->SetActive(!victory);
    panelMissions->SetActive(victory);
    parentStars->SetActive(victory);
    emblem->SetActive(!victory);
    // After a victory the routine lasts until the last mission row has had its wait; after a
    // defeat it ends at once, with nothing to wait for.
    if (victory) {
        co_await IEMissions();
    } else if (talentUsed) {
        ShowTalentCharge(*talentUsed);
    }
}

void EndgameCampaign::ShowTalentCharge(int id) {
    const DataTalents& talents = *DataCommon::GetDataTalents();
    // An id that the table does not know falls back to the first talent, so the table must hold at
    // least one or `at` throws.
    const DataTalent& talent = talents.Find(id) ? *talents.Find(id) : talents.AllTalents.at(0);
    borderTalent->SetSprite(SpriteAt(talents.AllClassBorders, static_cast<int>(talent.Class)));
    iconTalent->SetSprite(talent.Icon);
    panelTalents->SetActive(true);
}

Routine EndgameCampaign::IEMissions() {
    const int stage = GameCampaignSetup::StageIndex;
    const int level = GameCampaignSetup::StageMode;
    co_await IEStampStars(starsEarned);

    for (int mission = 0; mission < std::ssize(allMissions); ++mission) {
        // The reach of this run is tested first, so a mission done in an earlier run but not in
        // this one shows as missed. With `reached` 1 and {true, false, false} before, the rows
        // read DoneBefore, NewlyDone, Missed.
        const auto state = mission > reached      ? MissionSumary::Missed
                           : starsBefore[mission] ? MissionSumary::DoneBefore
                                                  : MissionSumary::NewlyDone;
        allMissions[mission]->Setup(DataBalanceMaps::GetStringInfo(stage, level, mission), state);
        if (state == MissionSumary::NewlyDone) {
            // Picks the same missions as the paying loop in `Credit` and only shows the card;
            // saving the gift here too would pay it twice.
            boardEndgame->ShowCard(MissionBonus(stage, level, mission));
        }
        co_await BoardEndgame::WaitAwardOrSkip(missionInterval);
    }
}

// Takes the array by value, so the coroutine keeps its own copy across the waits.
Routine EndgameCampaign::IEStampStars(Stars stars) {
    for (size_t star = 0; star < stars.size(); ++star) {
        if (!stars[star]) continue;
        allStarAnimators[star]->SetTrigger("Action");
        co_await BoardEndgame::WaitAwardOrSkip(starInterval);
        // Tested after the wait, as the skip may come during it. The remaining stars still get
        // their trigger, but their sounds are left out rather than played all together.
        if (BoardEndgame::SkipAwards()) continue;
        Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects, AllClipName::Sfx_MarkStar);
    }
}
