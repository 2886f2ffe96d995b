/*
 * Draws the nodes of the path, the bar up to the player's XP and a few offers to buy XP ahead.
 * Each opening rebuilds the nodes first and then places the bar, so the scroll content has its
 * height before the view moves to the target. A purchase raises the saved XP and leaves the board;
 * the rewards follow when ProgressPathChecker runs the XP gained.
 */
#include "screens/rewards/path/board_progress_path.h"

#include <algorithm>
#include <utility>

#include "app/language/language_manager.h"
#include "app/string_formats.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_progress_path.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "screens/equipment/details/item_details.h"
#include "screens/rewards/display_reward_information.h"
#include "screens/rewards/path/progress_gift.h"
#include "screens/rewards/path/progress_path_checker.h"
#include "screens/rewards/reward_views.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_notice.h"

using namespace DataBalanceProgressPath;

REGISTER_COMPONENT(BoardProgressPath);

namespace {

/// The offers lie this many nodes beyond the last one reached.
constexpr int offerOffsets[] = {5, 8, 12};

}  // namespace

void BoardProgressPath::Describe(Fields& fields) {
    fields("parentNodes", parentNodes)("target", target)("bgProgress", bgProgress);
    fields("progress", progress)("textProgressXP", textProgressXP)("scrollRect", scrollRect);
    fields("popupConfirmBuy", popupConfirmBuy)("displayRewardInformation",
                                               displayRewardInformation);
    fields("step", step)("OnClickButtonExit", &BoardProgressPath::OnClickButtonExit);
}

void BoardProgressPath::OpenFrom(const std::string& boardName) {
    // Kept in a static, as no board instance is at hand here.
    backBoard = boardName;
    BoardUIManager::SwitchBoard(boardName, BoardNames::boardProgressPath);
}

void BoardProgressPath::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    // A question left open from the last visit must not greet the player.
    popupConfirmBuy->node->SetActive(false);
    SetupNodes();
    ShowXP();
    displayRewardInformation->itemDetails->ReopenTrialReturnPopup(BoardNames::boardProgressPath);
}

void BoardProgressPath::SetupNodes() {
    const int count = MaxNodeNumber();
    const int next = NodeTarget();
    // The last node reached, or node 0 when there is none yet. With node 4 as the target the
    // anchor is 3, and offers fall on nodes 8, 11 and 15.
    const int anchor = std::max(0, next - 1);
    RewardViews::ShowChildren(*parentNodes, count);
    for (int index = 0; index < count; ++index) {
        const bool isReached = index < next || next == count - 1;
        std::function<void()> onBuy;
        // Offers past the end of the path simply find no node, so fewer may show near the top.
        if (!isReached && std::ranges::count(offerOffsets, index - anchor) > 0) {
            onBuy = [this, index] { OnBuyXpNode(index); };
        }
        const Ref<Node> card = parentNodes->Child(index);
        // Node 0 lies one step up, which leaves the bottom for zero XP: with a step of 500 it sits
        // at 500 and node 1 at 1000.
        card->SetLocalPosition({0, step * (index + 1)});
        card->Get<ProgressGift>()->Setup(index, isReached, onBuy, [this](GiftBox& gift) {
            displayRewardInformation->OnClickGift(gift);
        });
    }
    bgProgress->SetHeight(step * count);
    // One step more than the bar leaves room above the last node.
    scrollRect->Content().SetHeight(step * (count + 1));
}

void BoardProgressPath::ShowXP() {
    const int next = NodeTarget();
    const int xp = ProgressPathChecker::GetXP();
    // The share of the way from the start of the target node to its XP. From 100 to 300, 150 XP
    // gives 0.25; with node 2 as the target and a step of 500 the bar is 1125 high, a quarter of
    // the way from node 1 to node 2.
    const float share = InverseLerp(XPBar::StartOf(next), GetNodeXP(next), xp);
    const float height = step * (next + share);
    progress->SetHeight(height);
    target->node->SetLocalPosition({target->node->LocalPosition().x, height});
    textProgressXP->SetText(ToText(xp, StringFormats::FomatOfResource));
    // Comes after the target has moved, or the view would go to its old place.
    scrollRect->Reveal(*target);
}

void BoardProgressPath::OnBuyXpNode(int pathNode) {
    // The node's total, not the part still lacking: a player with 120 XP who buys the node at 500
    // ends with 500. That is why the purchase sets the XP and does not add to it.
    const int xp = GetNodeXP(pathNode);
    const std::string question = Format(language::LanguageManager::GetText("txt_confirm_buy_xp"),
                                        Format("<color=green>{0}XP</color>", xp));
    GameAnalyser::LogOfferShow(Format("xp.node{0}", pathNode + 1));
    popupConfirmBuy->Setup(question, [this, xp](bool isConfirmed) {
        // Declining closes the matter with the board still open.
        if (!isConfirmed) return;
        BuyRealMoneyOffer([xp] { DataSaveProgressPath::XP.Set(xp); });
        OnClickButtonExit();
    });
}

void BoardProgressPath::OnClickButtonExit() {
    // Reading the way back also sets it to home, so a later visit that does not come through
    // OpenFrom leads home.
    BoardUIManager::SwitchBoard(BoardNames::boardProgressPath,
                                std::exchange(backBoard, BoardNames::boardHome));
}
