/*
 * Starts a season once one may begin and keeps one line of text up to date: the time left, the
 * stage still to win or the wait for the next season. ShowSeason runs on each poll of SeasonBoard,
 * after the base has dealt with a season that is over, and SeasonText reads the state left by
 * both. The buttons switch to the battle pass, the quests or home.
 */
#include "app/language/language_manager.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_play.h"
#include "engine/text/label.h"
#include "screens/rewards/pass/season_board.h"
#include "screens/rewards/quests/board_quest.h"
#include "ui/frame/board_ui_manager.h"

using namespace BoardNames;
using namespace DataBalanceBattlePass;
using language::LanguageManager::GetText;

namespace {

/// Leads to the battle pass and the quests, and starts a season as soon as one may.
class BoardEvents : public SeasonBoard {
public:
    void Describe(Fields& fields) override {
        SeasonBoard::Describe(fields);
        fields("textBattlePassTime", textBattlePassTime)("newObj", newObj);
        fields("OnClickOpenBattlePass", &BoardEvents::OnClickOpenBattlePass);
        fields("OnClickOpenQuests", &BoardEvents::OnClickOpenQuests);
        fields("OnClickButtonExit", &BoardEvents::OnClickButtonExit);
    }

    // Hidden on each opening, so the mark stays off until ShowSeason starts a season.
    void OnEnable() override { newObj->SetActive(false); }

private:
    static std::string SeasonText() {
        if (IsSeasonRunning()) return GetText("txt_reset_after") + ": " + SeasonTimeLeft();
        // A season that is over but not yet reset has no time to tell, so the text stays empty
        // until SeasonBoard has reset it.
        if (IsCanResetSeason()) return "";
        if (DataSavePlay::StageTarget() < StageUnlockBattlePass) {
            // The stage to win, as the text tells it: the target is then the next stage.
            return Format(GetText("txt_unlock_at_stage"), StageUnlockBattlePass);
        }
        return GetText("txt_start_in") + ": " +
               TimeLeft(DataSaveBattlePass::SeasonEndedAt(), SeasonWaitDuration);
    }

    void ShowSeason() override {
        // Starting comes before the text, so that the same poll already shows the new season's
        // time.
        if (IsCanStartSeason()) {
            StartSeason();
            newObj->SetActive(true);
        }
        textBattlePassTime->SetText(SeasonText());
    }

    void OnClickOpenBattlePass() {
        // Outside a running season the tap does nothing.
        if (IsSeasonRunning()) BoardUIManager::SwitchBoard(boardEvents, boardBattlePass);
    }

    void OnClickOpenQuests() { BoardQuest::OpenFrom(boardEvents); }
    void OnClickButtonExit() { BoardUIManager::SwitchBoard(boardEvents, boardHome); }

    Ref<Label> textBattlePassTime;
    Ref<Node> newObj;
};

}  // namespace

REGISTER_COMPONENT(BoardEvents);
