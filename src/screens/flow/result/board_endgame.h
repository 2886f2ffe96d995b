#pragma once

#include "data/gift.h"
#include "play/run/run_boards.h"
#include "ui/frame/board_object.h"

namespace Arena {
class ArenaUploadScore;
}
class BoardRateUs;
class EndgameCampaign;
class EndgameChallenges;
class GiftBox;
class Group;
class Label;
class PopupX2Gold;
class ScrollView;

/// Closes a run, and is the only one to credit its rewards. All of them are written in the frame
/// that shows the gold collected, so that a kill keeps the whole of them or none; the show that
/// follows only tells of them. A tap hurries the show, but changes neither what is credited nor
/// the order.
class BoardEndgame : public BoardObject, public RunResult {
public:
    static bool SkipAwards() { return skipAwards; }
    /// Real time.
    static Routine WaitAwardOrSkip(float seconds);

    void Describe(Fields& fields) override;
    void SetActive(BoardData board) override;
    void Update() override;

    /// Adds the card of a credited gift to the row of rewards.
    void ShowCard(const Gift& gift, std::string status = {});

private:
    /// `kills` as the run ended: the pass counts no more.
    void CreditRun(int kills);
    /// The run's XP, and in the arena its medals.
    std::vector<Gift> CreditXP();
    Routine IESetupBoard();
    Routine IEInterstitial();
    Routine IERaiseHeader(Ref<Node> header);
    Routine IEFadeCanvas(Ref<Group> group);
    Routine IEShowModePanel();
    void AskForRating();

    void SetGifts();
    void ShowLootBoxes();
    Routine IEDelayUnbox(Ref<GiftBox> card, float delay);
    Ref<GiftBox> GetNewGiftBox();

    void OfferX2Gold();
    void OnClickX2Gold();
    void OnX2TimeBought();
    void OnX2PopupClosed();
    /// Answers whether it credited: the gold is doubled once.
    bool CreditGoldX2();
    void AddGoldX2();
    void ShowGoldX2();
    Routine IEUpdateAutoX2Time();
    /// Once either offer has shown, its place stays, so that Continue does not move under a finger.
    void ShowX2Part(const Ref<Node>& part, bool isShown);

    bool IsTapAnywhere() const;
    void OnClickButtonContinue();

    Ref<Group> canvasBackground;
    Ref<Group> canvasParent;
    Ref<Node> pointMid;
    Ref<Node> pointTop;
    Ref<Node> headerVictory;
    Ref<Node> headerDefeat;
    Ref<Label> textGoldCollected;
    Ref<Node> btnX2Gold;
    /// What doubling would add.
    Ref<Label> textX2GoldAdded;
    Ref<Node> autoX2Gold;
    /// Holds the button and the timer.
    Ref<Node> parentX2Gold;
    Ref<Label> textAutoX2Time;
    Ref<PopupX2Gold> popupX2Gold;
    /// Its content is the row of cards.
    Ref<ScrollView> parentGifts;
    float maxGiftsWidth = 900;
    Ref<GiftBox> giftBoxTemplate;
    Ref<Node> btnContinue;
    Ref<Node> fxFocusContinue;
    Ref<EndgameCampaign> endgameCampaign;
    Ref<EndgameChallenges> endgameChallenges;
    Ref<BoardRateUs> popupRateUs;
    Ref<Node> panelArena;
    Ref<Label> textArenaPoint;
    Ref<Arena::ArenaUploadScore> arenaUploadScore;

    static inline bool skipAwards = false;
    bool hasOpened = false;
    bool awardsRunning = false;
    bool isGoldDoubled = false;
    bool isBoughtX2ToShow = false;
    /// What `CreditRun` wrote and the reward cards show.
    struct Credited {
        bool isAutoX2 = false;
        std::vector<Gift> xpAndMedals;
        std::vector<Gift> lootBoxes;
    } credited;
    /// The tap that skips must not also leave.
    float tapIgnoreUntil = 0;
};
