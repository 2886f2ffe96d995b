/*
 * Watches the season for the boards built on it. Opening the board restarts a poll that first ends
 * a season whose time is up and then lets the derived board draw the state. Ending shows a popup,
 * and the season is reset when that closes; isCollecting bridges the time between.
 */
#include "screens/rewards/pass/season_board.h"

#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/save/data_save_battle_pass.h"
#include "platform/clock.h"
#include "screens/rewards/reward_views.h"
#include "ui/frame/popup_collect_gifts.h"
#include "ui/frame/popup_notice.h"

using namespace DataBalanceBattlePass;

void SeasonBoard::Describe(Fields& fields) {
    fields("popupCollectGifts", popupCollectGifts)("popupNotice", popupNotice);
}

void SeasonBoard::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    // The popups are put away here without their exit having run, so a flag left set would keep
    // the season from ever ending.
    isCollecting = false;
    popupCollectGifts->node->SetActive(false);
    popupNotice->node->SetActive(false);
    Restart(checking, IECheckBattlePassSeason());
}

std::string SeasonBoard::TimeLeft(platform::DateTime since, double span) {
    // The span is in seconds: 3600 with 600 gone leaves 3000.
    return MyLibrary::ToString(span - (platform::Clock::Now() - since).TotalSeconds());
}

std::string SeasonBoard::SeasonTimeLeft() {
    return TimeLeft(DataSaveBattlePass::SeasonStartDate(), SeasonDuration);
}

Routine SeasonBoard::IECheckBattlePassSeason() {
    return RewardViews::IEPoll([this] {
        // The season stays resettable until the popup closes, so without the flag each poll would
        // collect again.
        if (IsCanResetSeason() && !isCollecting) EndSeason();
        ShowSeason();
    });
}

void SeasonBoard::EndSeason() {
    isCollecting = true;
    const auto onExit = [this] {
        ResetSeason();
        isCollecting = false;
        OnSeasonEnded();
    };
    const std::vector<Gift> gifts = GetAllGifts();
    // Both ways lead to onExit; without gifts a notice stands in for the reward popup.
    if (gifts.empty()) {
        popupNotice->Setup(language::LanguageManager::GetText("txt_season_over"), {}, onExit);
    } else {
        popupCollectGifts->Setup(gifts, onExit, RewardViews::cardInterval);
    }
}
