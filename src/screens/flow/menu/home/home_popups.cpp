/*
 * Runs what the home board shows by itself after it opens. OnHomeOpened starts IEProgressRun,
 * which waits for the tutorial and plays the progress run; its callback, OnProgressShown, reveals
 * buttons, places the hints and starts IEAutoPopups. That loop opens a board with rewards or shows
 * offers until a board has been opened, and the next opening starts the chain afresh. The visit
 * count and the counts at the last automatic opening are static, so they hold for the whole launch
 * and not just for one component.
 */
#include "screens/flow/menu/home/home_popups.h"

#include <utility>

#include "data/balance/data_balance_features.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/balance/rewards/data_balance_daily_login.h"
#include "data/balance/rewards/data_balance_offline_rewards.h"
#include "data/home_notices.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_tutorial.h"
#include "screens/flow/menu/home/board_home.h"
#include "screens/flow/menu/home/home_hints.h"
#include "screens/flow/menu/home/home_offers.h"
#include "screens/flow/menu/home/return_effect.h"
#include "screens/rewards/path/progress_path_checker.h"
#include "screens/rewards/quests/quest_rules.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"

using DataSaveTutorial::IsRevealedHomeOfflineButton;
using DataSaveTutorial::IsRevealedHomeQuestButton;

REGISTER_COMPONENT(HomePopups);

namespace {

constexpr int stageOfAllButtons = 5;
constexpr float longestWaitForTutorial = 20;

/// Whether more than one reward waits, and more than when the board last opened by itself.
bool HasPiledUp(int waiting, int& atLastOpening) {
    // Lowers the mark when rewards have been claimed, so new ones count from there. If the board
    // opened at 3 and the player leaves 1, the mark falls to 1 and 2 waiting rewards open it
    // again; with the mark still at 3 it would take 4.
    atLastOpening = std::min(atLastOpening, waiting);
    return waiting > std::max(1, atLastOpening);
}

}  // namespace

void HomePopups::Describe(Fields& fields) {
    fields("home", home)("hints", hints)("offers", offers)("returnEffect", returnEffect);
    fields("btnQuest", btnQuest)("btnOfflineRewards", btnOfflineRewards);
    fields("pointBtnProgressPath", pointBtnProgressPath)("pointBtnSquadron", pointBtnSquadron);
    fields("progressPathChecker", progressPathChecker);
}

void HomePopups::OnEnable() {
    // From this stage both buttons are revealed for good. Before it they show only if an automatic
    // opening has already revealed them.
    if (DataSavePlay::StageTarget() >= stageOfAllButtons) {
        IsRevealedHomeQuestButton.Set(true);
        IsRevealedHomeOfflineButton.Set(true);
    }
    btnQuest->SetActive(IsRevealedHomeQuestButton());
    btnOfflineRewards->SetActive(IsRevealedHomeOfflineButton());
}

void HomePopups::OnHomeOpened() {
    // The run along the progress path starts as the menu's first board opens, within a second.
    progressPathChecker->ExpectWhatTheRunShows();
    ++HomeVisitCount;
    // Ends the loop of the previous opening, which could otherwise open a board during the
    // progress run. OnProgressShown starts it again.
    autoPopups.Stop();
    Restart(progressRun, IEProgressRun());
}

Routine HomePopups::IEProgressRun() {
    // Limits the wait to 20 seconds of real time; after that the run starts even if the tutorial
    // still holds the screen.
    const float deadline = Time::RealNow() + longestWaitForTutorial;
    while (HomeHints::IsTutorialHoldingUI() && Time::RealNow() < deadline) co_await NextFrame();
    // Read before the run starts, since the callback needs to know whether there was progress to
    // show, not what is left afterwards.
    const bool hasProgress = ProgressPathChecker::HasProgressToRun();
    progressPathChecker->onClosePopupEquipment = [this] { returnEffect->FlyTo(pointBtnSquadron); };
    progressPathChecker->StartRunProgress([this, hasProgress] { OnProgressShown(hasProgress); });
}

void HomePopups::OnProgressShown(bool wasAnimated) {
    // Comes first because a reveal stores its button in fxReturnTarget, which the next statement
    // may take. The exchange empties the target, so the effect flies to it once; after an animated
    // run the path's button is used and the stored target stays.
    RevealPendingButtons();
    returnEffect->FlyTo(wasAnimated ? pointBtnProgressPath
                                    : std::exchange(ReturnEffect::fxReturnTarget, {}));
    // The fire gun hint goes before CheckFxFocusPosition, which leaves it alone. In the other
    // order, another hint could already be up and keep it away.
    hints->TryShowFireGunHomeHint();
    hints->CheckFxFocusPosition();
    Restart(autoPopups, IEAutoPopups());
}

void HomePopups::RevealPendingButtons() {
    const auto reveal = [](bool& isPending, const Saved<bool>& isRevealed,
                           const Ref<Node>& button) {
        // Clears the pending flag as it reads it, so a button is revealed once. If both are
        // pending, the offline button is stored last and becomes the target.
        if (!std::exchange(isPending, false)) return;
        isRevealed.Set(true);
        button->SetActive(true);
        ReturnEffect::fxReturnTarget = button;
    };
    reveal(pendingRevealQuest, IsRevealedHomeQuestButton, btnQuest);
    reveal(pendingRevealOffline, IsRevealedHomeOfflineButton, btnOfflineRewards);
}

Routine HomePopups::IEAutoPopups() {
    // The opening that began this must be over, and its hints up, before the board may close.
    co_await RealSeconds(0.3f);
    HomeOffers::QueueLaunchOffers();
    while (true) {
        const bool isCovered = BoardUIManager::TopBoardName() != BoardNames::boardHome;
        // Looks again every 0.2 seconds while another board, a tutorial or the Play hint has the
        // player's attention.
        if (isCovered || HomeHints::IsTutorialHoldingUI() || hints->IsPlayHintShowing()) {
            co_await RealSeconds(0.2f);
            continue;
        }
        if (!HomeNotices::isDelayCheckSalePack) {
            // Boards with rewards wait for the second visit and go before offers. Opening one ends
            // this routine; an offer does not, so the loop comes round and checks the board again.
            if (HomeVisitCount >= 2 && TryAutoOpenBoard()) co_return;
            co_await offers->IEShowNext();
        }
        co_await Seconds(0.5f);
    }
}

// The order of the branches is their priority, and at most one board opens. Each branch records
// what keeps it from opening again at once for the same reason.
bool HomePopups::TryAutoOpenBoard() {
    if (HomeNotices::autoOpenGiftLogin && DataBalanceDailyLogin::IsCanAutoOpen()) {
        GameAnalyser::LogUiClick("auto_daily_login");
        BoardUIManager::OpenBoard(BoardNames::boardDailyLogin);
    } else if (ShouldAutoOpenOfflineRewards()) {
        autoOpenedOfflineThisSession = true;
        GameAnalyser::LogUiClick("auto_offline_rewards");
        // Noted before the board opens: a button still hidden appears at the next opening, through
        // RevealPendingButtons.
        pendingRevealOffline = !IsRevealedHomeOfflineButton();
        home->OnClickOfflineRewards();
    } else if (ShouldAutoOpenBattlePass()) {
        // Both conditions of ShouldAutoOpenBattlePass are reset here: the notice flag is cleared
        // and the present count becomes the new mark.
        DataSaveBattlePass::IsPopNoticeUnlockBattlePass.Set(false);
        lastAutoBattlePassTier = DataBalanceBattlePass::CountUnclaimedTiers();
        GameAnalyser::LogUiClick("auto_battle_pass");
        ReturnEffect::RememberOpenButton();
        BoardUIManager::SwitchBoard(BoardNames::boardHome, BoardNames::boardBattlePass);
    } else if (ShouldAutoOpenQuest()) {
        lastAutoQuestCount = QuestRules::CountCompletedUnclaimedQuests();
        GameAnalyser::LogUiClick("auto_quest");
        pendingRevealQuest = !IsRevealedHomeQuestButton();
        home->OnClickQuest();
    } else {
        return false;
    }
    return true;
}

bool HomePopups::ShouldAutoOpenOfflineRewards() {
    // While CountOpenGame is below 2, the third visit is the earliest; after that, the second. A
    // daily login that can still open by itself goes first, and the time away must have reached
    // its maximum.
    const int firstVisit = DataSaveTracking::CountOpenGame() < 2 ? 3 : 2;
    return !autoOpenedOfflineThisSession && HomeVisitCount >= firstVisit &&
           DataBalanceFeatures::IsOfflineRewardsUnlocked() &&
           !DataBalanceDailyLogin::IsCanAutoOpen() &&
           DataSaveOfflineRewards::GetTimeOffline() >= DataBalanceOfflineRewards::MaxTimeOffline;
}

bool HomePopups::ShouldAutoOpenBattlePass() {
    // The unlock notice is enough by itself, even with no tier to claim; otherwise the unclaimed
    // tiers must have piled up.
    return DataBalanceBattlePass::IsBattlePassUnlocked() &&
           (DataSaveBattlePass::IsPopNoticeUnlockBattlePass() ||
            HasPiledUp(DataBalanceBattlePass::CountUnclaimedTiers(), lastAutoBattlePassTier));
}

bool HomePopups::ShouldAutoOpenQuest() {
    return DataBalanceFeatures::IsQuestUnlocked() &&
           HasPiledUp(QuestRules::CountCompletedUnclaimedQuests(), lastAutoQuestCount);
}
