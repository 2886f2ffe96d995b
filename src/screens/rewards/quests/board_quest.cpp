/*
 * Fills the quest board with the rows of one tab, routes their go buttons and claims rewards.
 * Opening the board, switching tabs and `OnCheckQuest` all end in `UpdateSelectTab`, which reads
 * the chosen `QuestList` and sets up each row anew. A claim first saves everything and keeps the
 * granted gifts in `claimed`; then a routine waits for the tapped row's fade and opens the popup.
 * `FinishClaim` ends each claim by emptying `claimed` and posting the events that redraw quests
 * and XP.
 */
#include "screens/rewards/quests/board_quest.h"

#include <algorithm>
#include <utility>

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/data_gift_box.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "screens/rewards/quests/quest_element.h"
#include "screens/rewards/quests/quest_list.h"
#include "screens/rewards/reward_views.h"
#include "screens/shop/shop_route.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_collect_gifts.h"

using namespace BoardNames;

REGISTER_COMPONENT(BoardQuest);

namespace {

// Where a go button leads: the board on which its quest is done, or the daily tab for the quest
// that counts daily progress. A quest that comes about along the way leads nowhere, and its button
// says so rather than read "Go".
struct Go {
    std::string_view board;
    bool isDailyTab = false;

    bool LeadsAnywhere() const { return isDailyTab || !board.empty(); }
};

Go GoOfDailyQuest(int quest) {
    using namespace DailyQuest;
    switch (quest) {
        case FinishRuns:
        case WinRuns: return {boardHome};
        case OpenBoxes: return {boardShop};
        // Quests not named above get an empty go, which turns their button into the grey
        // "incomplete" one.
        default: return {};
    }
}

Go GoOfWeeklyQuest(int quest) {
    using namespace WeeklyQuest;
    switch (quest) {
        case KillEnemies:
        case BeatBosses:
        case GainXP:
        case FinishRuns: return {boardHome};
        case AdvanceDailyQuests: return {.isDailyTab = true};
        case RankUp:
        case LevelUp: return {boardEquipment};
        case OpenBoxes: return {boardShop};
        default: return {};
    }
}

Go GoOf(bool isDaily, int quest) {
    return isDaily ? GoOfDailyQuest(quest) : GoOfWeeklyQuest(quest);
}

// A row shows its go button only where the go leads somewhere.
bool IsDailyQuestCanGo(int quest) { return GoOfDailyQuest(quest).LeadsAnywhere(); }
bool IsWeeklyQuestCanGo(int quest) { return GoOfWeeklyQuest(quest).LeadsAnywhere(); }

}  // namespace

void BoardQuest::OpenFrom(const std::string& board) {
    returnBoardName = board;
    // `SetActive` opens the tab held here, so it is chosen before the switch; otherwise the board
    // would come up on the tab last used.
    BoardUIManager::GetBoard(boardQuest)->node->Get<BoardQuest>()->tab = Daily;
    BoardUIManager::SwitchBoard(board, boardQuest);
}

void BoardQuest::Describe(Fields& fields) {
    fields("textHeader", textHeader)("tabImages", tabImages)("tabSprites", tabSprites);
    fields("scrollRect", scrollRect)("parentQuests", parentQuests);
    fields("questElementBig", questElementBig)("popupCollectGifts", popupCollectGifts);
    fields("OnClickTab", &BoardQuest::OnClickTab)("OnClickButtonExit",
                                                  &BoardQuest::OnClickButtonExit);
}

void BoardQuest::Wake() {
    Events::Listen(EventID::OnCheckQuest, this, &BoardQuest::UpdateSelectTab);
}

void BoardQuest::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    popupCollectGifts->node->SetActive(false);
    OnClickTab(tab);
}

const QuestList& BoardQuest::List() const { return tab == Daily ? dailyQuests : weeklyQuests; }

void BoardQuest::OnClickTab(int indexTab) {
    tab = indexTab;
    // The comparison serves as the index: 1, the selected sprite, for the chosen tab and 0 for the
    // other.
    for (const int index : {Daily, Weekly}) tabImages[index]->SetSprite(tabSprites[index == tab]);
    UpdateSelectTab();
}

void BoardQuest::UpdateSelectTab() {
    // The quest event can arrive while the board is not showing. Nothing is lost by leaving then,
    // as `SetActive` draws the rows again.
    if (!IsLive()) return;
    textHeader->SetText(Utf8::ToUpper(language::LanguageManager::GetText(
        tab == Daily ? "txt_header_daily_quest" : "txt_header_weekly_quest")));
    // Taken before the rows change and put back after, so that a refresh does not move the list
    // under the player.
    const float position = scrollRect->NormalizedPosition();
    const auto targets = List().targets();
    // One row fewer than there are quests, because the summary quest has its own big element
    // outside this parent. Eight quests need seven rows.
    RewardViews::ShowChildren(*parentQuests, static_cast<int>(targets.size()) - 1);
    for (const int quest : targets.Keys()) SetupRow(*FindQuestElement(quest), quest);
    scrollRect->SetNormalizedPosition(position);
}

void BoardQuest::SetupRow(QuestElement& row, int quest) {
    const QuestList& list = List();
    const int target = list.targets().at(quest);
    const int progress = list.progress(quest);
    // Read before the save is brought up to date, so the row can still run from the old value.
    // With 2 shown and 5 reached, the row runs from 2 to 5 while the save already holds 5, and the
    // next refresh draws 5 at once.
    const int shown = list.shownProgress(quest);
    // The shown progress doubles as the claim mark: a value at or below `claimed` means the reward
    // was taken. It must not be overwritten with progress, or the quest could be claimed again.
    const bool isCollected = shown <= DataSaveQuest::claimed;
    if (!isCollected && shown < progress) list.shownProgress.Set(quest, progress);
    row.SetQuest(
        {.index = quest,
         .name = list.name(quest),
         .gifts = list.rewards().at(quest),
         .progress = isCollected ? target : std::min(progress, target),
         .shownProgress = isCollected ? target : std::min(shown, target),
         .target = target,
         .isCollected = isCollected,
         .isCanGo = tab == Daily ? IsDailyQuestCanGo(quest) : IsWeeklyQuestCanGo(quest)},
        [this](QuestElement& tapped) { OnClickGo(tapped.IndexQuest()); },
        [this](QuestElement& tapped) { OnClickClaim(tapped); });
}

// The summary quest is 0 and has the big element, so quest 1 is the first child.
Ref<QuestElement> BoardQuest::FindQuestElement(int quest) const {
    return quest == QuestList::summaryQuest ? questElementBig
                                            : parentQuests->Child(quest - 1)->Get<QuestElement>();
}

void BoardQuest::OnClickGo(int quest) {
    const Go go = GoOf(tab == Daily, quest);
    if (go.isDailyTab) return OnClickTab(Daily);
    if (go.board.empty()) return;
    if (go.board == boardShop) ShopRoute::backBoard = boardQuest;
    BoardUIManager::SwitchBoard(boardQuest, std::string(go.board));
}

// The claim marks, the count of claims and the gifts are written in the frame of the tap; the
// fade and the popup then show what is already saved.
void BoardQuest::OnClickClaim(QuestElement& tapped) {
    // Closes a claim whose show is still under way, since `claimed` is about to be replaced and
    // its events would otherwise go unposted.
    FinishClaim();
    const QuestList& list = List();
    const std::vector<int> quests = list.Claimable();
    // A repeated tap ends here, because the first one has already marked its quests.
    if (quests.empty()) return;

    std::vector<Gift> gifts;
    int others = 0;
    const auto rewards = list.rewards();
    for (const int quest : quests) {
        list.shownProgress.Set(quest, DataSaveQuest::claimed);
        GameAnalyser::LogQuestClaim(list.kind, quest);
        std::ranges::copy(rewards.at(quest), std::back_inserter(gifts));
        // The summary quest does not count its own claim: claiming quests 0, 2 and 5 adds 2.
        others += quest != QuestList::summaryQuest;
        FindQuestElement(quest)->Clear();
    }
    list.CountClaims(others);
    // The popup shows what the grant returned rather than the list of rewards handed to it.
    claimed = DataGiftBox::Grant(MergeGifts(gifts));
    Restart(rewarding, IEReward(&tapped));
}

Routine BoardQuest::IEReward(Ref<QuestElement> anchor) {
    while (anchor->IsClearing()) co_await NextFrame();
    // The claim may have been finished during the wait, by the board closing or by another tap;
    // then there is nothing left to show.
    if (!claimed) co_return;
    // With the row gone the popup is skipped, but the other boards still have to hear of the
    // claim.
    if (!anchor->IsLive()) co_return FinishClaim();
    // Display only, because the gifts were granted in `OnClickClaim`.
    popupCollectGifts->Setup(
        *claimed, [this] { FinishClaim(); }, RewardViews::cardInterval, /*displayOnly=*/true);
}

void BoardQuest::FinishClaim() {
    // Empties `claimed` before posting, so the popup's callback, `OnDisable` and a new tap may all
    // call this and each claim is still announced once.
    if (!std::exchange(claimed, std::nullopt)) return;
    Events::Post(EventID::OnCheckQuest);
    Events::Post(EventID::OnCheckXP);
}

void BoardQuest::OnClickButtonExit() { BoardUIManager::SwitchBoard(boardQuest, returnBoardName); }
