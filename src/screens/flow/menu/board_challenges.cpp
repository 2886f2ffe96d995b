/*
 * Lets the player page through challenges, switch missions on and see the pay for a win before
 * starting. Opening the board runs Setup, which resets the rows and jumps to a page; from then on
 * a new page or a changed switch leads to UpdateChallengeGifts. The choices live in the rows'
 * switches, and `currentChallenge` holds the page, so the gifts and the new game are built from
 * the same two sources.
 */
#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "data/balance/run/data_balance_challenges.h"
#include "data/save/data_save_challenges.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/pager.h"
#include "screens/flow/challenges/challenge_gifts.h"
#include "screens/flow/challenges/item_challenge_mission.h"
#include "screens/flow/menu/home_manager.h"
#include "ui/frame/board_ui_manager.h"

using DataSaveChallenges::ChallangeLevel;
using GameChallengeSetup::Missions;
using language::LanguageManager::GetText;

/// Picks a challenge and its missions, shows what a win would pay, and starts the run.
class BoardChallenges final : public BoardObject {
public:
    static std::string GetChallengeTip(int index) {
        return GetText(Format("txt_challenge_tip_{0}", index));
    }

    void Describe(Fields& fields) override;
    void OnEnable() override { Run(UpdateTimer()); }
    void SetActive(BoardData board) override;

private:
    struct Card {
        void Describe(Fields& fields) { fields("item", item)("title", title)("lock", lock); }

        Ref<Node> item;
        Ref<Label> title;
        /// Stands in for the card while the challenge is locked.
        Ref<Node> lock;
    };

    void Setup();
    void OnChangeMode(int index);
    void UpdateChallengeGifts();
    Missions ChosenMissions() const;
    void OnClickPlay();
    void OnClickButtonExit();
    Routine UpdateTimer();

    /// By challenge. Those that are unlocked come first, so a page's number is its challenge.
    std::vector<Card> cards;
    Ref<Pager> contentScrollSnap;
    std::array<Ref<ItemChallengeMission>, Missions().size()> itemChallengeMissions;
    Ref<ChallengeGiftsView> gifts;
    Ref<Label> textTip;
    Ref<Label> textTime;
    int currentChallenge = 0;
};

REGISTER_COMPONENT(BoardChallenges);

void BoardChallenges::Describe(Fields& fields) {
    fields("cards", cards)("contentScrollSnap", contentScrollSnap)("gifts", gifts);
    fields("itemChallengeMissions", itemChallengeMissions);
    fields("textTip", textTip)("textTime", textTime);
    fields("OnClickPlay", &BoardChallenges::OnClickPlay);
    fields("OnClickButtonExit", &BoardChallenges::OnClickButtonExit);
}

void BoardChallenges::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (board.isActived) Setup();
}

void BoardChallenges::Setup() {
    // Ends as the highest unlocked challenge, which the board opens on; it stays 0 if none is
    // unlocked.
    int newest = 0;
    for (int index = 0; index < std::ssize(cards); ++index) {
        const Card& card = cards[index];
        const bool isUnlocked = DataBalanceChallenges::IsChallengeUnlocked(index);
        card.item->SetActive(isUnlocked);
        if (card.lock) card.lock->SetActive(!isUnlocked);
        card.title->SetText(Format("{0} [LV {1}]", DataBalanceChallenges::GetChallengeName(index),
                                   ChallangeLevel(index)));
        if (isUnlocked) newest = index;
    }
    // The rows call back while they are being set up, so the gifts are worked out several times
    // here with rows not yet reset and the previous `currentChallenge`. The OnChangeMode call at
    // the end puts that right and must stay after this loop.
    for (int mission = 0; mission < std::ssize(itemChallengeMissions); ++mission) {
        itemChallengeMissions[mission]->Setup(
            mission, [this] { UpdateChallengeGifts(); }, false, false);
    }
    contentScrollSnap->pageChanged.Set(this, &BoardChallenges::OnChangeMode);
    contentScrollSnap->JumpTo(newest);
    // Called outright, so the tip and the gifts do not depend on whether the jump reports a page
    // change.
    OnChangeMode(newest);
}

// The switches are left alone, so missions chosen on one page stay chosen on the next; the gifts
// are worked out again because pay and finished missions differ by challenge.
void BoardChallenges::OnChangeMode(int index) {
    currentChallenge = index;
    textTip->SetText(GetChallengeTip(index));
    UpdateChallengeGifts();
}

void BoardChallenges::UpdateChallengeGifts() {
    gifts->Show(ChallengeGifts::For(currentChallenge, ChosenMissions(),
                                    CompletedMissions(currentChallenge)));
}

Missions BoardChallenges::ChosenMissions() const {
    Missions chosen{};
    // Reads the rows in order, so a row's index is its mission's number in `chosen`.
    std::ranges::transform(itemChallengeMissions, chosen.begin(),
                           [](const auto& row) { return row->IsOn(); });
    return chosen;
}

// The run must be set up before the scene changes, since the choices are held by this board's
// switches.
void BoardChallenges::OnClickPlay() {
    GameSetup::SetNewGameChallenge(currentChallenge, ChallangeLevel(currentChallenge),
                                   ChosenMissions());
    LeaveForScene(Scene::Play);
}

void BoardChallenges::OnClickButtonExit() {
    BoardUIManager::SwitchBoard(BoardNames::boardChallenges, BoardNames::boardHome);
}

// Has no end of its own and writes the time left about five times a second.
Routine BoardChallenges::UpdateTimer() {
    for (;;) {
        textTime->SetText(
            Format("{0}: {1}", GetText("txt_reset_after"),
                   MyLibrary::GetStringTimeSpanNoChar(MyLibrary::GetDailyTimeSpanToReset())));
        co_await RealSeconds(0.2f);
    }
}
