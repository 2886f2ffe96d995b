/*
 * Runs the screen after a run: header, interstitial, payout, reward cards, gold doubling and the
 * way on. SetActive starts IESetupBoard once, and that routine has CreditRun write the rewards to
 * the save before SetGifts shows them from `credited`. Taps arrive in Update: while the awards
 * run, a tap sets skipAwards, which the waits and fades poll; later taps may continue. Game time
 * is stopped once the header has risen, so the routines here count real time.
 */
#include "screens/flow/result/board_endgame.h"

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "app/prefs/player_preferences.h"
#include "app/string_formats.h"
#include "data/balance/lookup.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/balance/rewards/data_balance_x2_gold.h"
#include "data/balance/shop/data_balance_shop_boxes.h"
#include "data/data_common.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_tutorial.h"
#include "data/save/data_save_x2_gold.h"
#include "engine/animation/my_easy.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/hits.h"
#include "engine/ui/scroll_view.h"
#include "platform/clock.h"
#include "play/run/data_collect.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "screens/accounts/settings/board_rate_us.h"
#include "screens/arena/arena_upload_score.h"
#include "screens/flow/menu/home_manager.h"
#include "screens/flow/menu/tutorial_cannon_fast_track.h"
#include "screens/flow/result/endgame_campaign.h"
#include "screens/flow/result/endgame_challenges.h"
#include "screens/flow/result/popup_x2_gold.h"
#include "services/adverts/ads_caller.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/gift_box.h"

REGISTER_COMPONENT(BoardEndgame);

namespace {

// In real seconds.
constexpr float victoryHeaderTime = 5;
constexpr float defeatHeaderTime = 3;
constexpr float interstitialTimeout = 8;
constexpr float fadeTime = 0.5f;
constexpr float tapIgnoreSeconds = 1.2f;
constexpr float firstUnboxDelay = 0.5f;
constexpr float unboxInterval = 0.05f;

constexpr int goldPerXPOnVictory = 10;
constexpr int goldPerXPOnDefeat = 20;
/// By arena rank.
constexpr int pointsPerMedal[] = {900, 890, 880, 870, 860, 850, 840, 830, 820, 810};
constexpr char x2Placement[] = "endgame_x2";

/// Such a player is led on by the hand, and sees no offers.
bool IsNewPlayer() { return DataSavePlay::StageTarget() <= 2; }
bool IsMode(GameMode mode) { return GameSetup::GameMode == mode; }

// The run's timer holds a scale of its own besides the engine's, so the two are set together.
void SetTimeScales(float scale) {
    GameTimer::RawTimeScale = scale;
    Time::SetScale(scale);
}

/// Sets up what follows the run, and answers the scene for it.
Scene PrepareWayOn(bool victory) {
    if (IsMode(GameMode::Arena)) HomeManager::BoardDefault = BoardNames::boardArena;
    if (!IsMode(GameMode::Campaign)) return Scene::Menu;

    const int stage = GameCampaignSetup::StageIndex;
    // While the saved target is 1, a run of stage index 0 leads straight into index 1 without
    // passing the menu.
    if (stage == 0 && DataSavePlay::StageTarget() == 1) {
        GameSetup::SetNewGameCampaign(1, 0, 0);
        return Scene::Play;
    }
    if (stage >= 2) {
        GameAnalyser::LogUiClick("endgame_home");
    } else if (!IsNewPlayer()) {
        HomeManager::BoardAdditive = BoardNames::boardStage;
        // A win selects the next stage and a defeat the same one: after index 1 the setup holds 2
        // or 1.
        GameSetup::SetNewGameCampaign(victory ? stage + 1 : stage, 0, -1);
    }
    return Scene::Menu;
}

}  // namespace

void BoardEndgame::Describe(Fields& fields) {
    fields("canvasBackground", canvasBackground)("canvasParent", canvasParent);
    fields("pointMid", pointMid)("pointTop", pointTop);
    fields("headerVictory", headerVictory)("headerDefeat", headerDefeat);
    fields("textGoldCollected", textGoldCollected)("btnX2Gold", btnX2Gold);
    fields("textX2GoldAdded", textX2GoldAdded)("parentX2Gold", parentX2Gold);
    fields("autoX2Gold", autoX2Gold)("textAutoX2Time", textAutoX2Time)("popupX2Gold", popupX2Gold);
    fields("parentGifts", parentGifts)("maxGiftsWidth", maxGiftsWidth);
    fields("giftBoxTemplate", giftBoxTemplate);
    fields("btnContinue", btnContinue)("fxFocusContinue", fxFocusContinue);
    fields("endgameCampaign", endgameCampaign)("endgameChallenges", endgameChallenges);
    fields("popupRateUs", popupRateUs);
    fields("panelArena", panelArena)("textArenaPoint", textArenaPoint);
    fields("arenaUploadScore", arenaUploadScore);
    fields("OnClickButtonContinue", &BoardEndgame::OnClickButtonContinue);
    fields("OnClickX2Gold", &BoardEndgame::OnClickX2Gold);
}

// The show

void BoardEndgame::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    // A scene has one run, and a run pays once.
    if (!board.isActived || std::exchange(hasOpened, true)) return;
    fxFocusContinue->SetActive(IsNewPlayer());
    skipAwards = false;
    awardsRunning = true;
    Run(IESetupBoard());
}

Routine BoardEndgame::WaitAwardOrSkip(float seconds) {
    // Adds up real frame time, so it also ends while the time scale is 0, and a skip ends it by
    // the next frame.
    for (float waited = 0; waited < seconds && !skipAwards; waited += Time::realDelta) {
        co_await NextFrame();
    }
}

// In the order in which the rewards have always come, as a later one may read an earlier: the XP
// lesson reads the stage target that a victory may raise. A save damaged later costs nothing of
// the run: what this frame writes is also kept as the good copy.
void BoardEndgame::CreditRun(int kills) {
    PlayerPreferences::KeepGoodCopy();
    DataBalanceBattlePass::CheckAddPoint(kills);
    DataGiftBox::SaveGifts({GiftType::Gold, DataCollect::Gold});
    if (IsMode(GameMode::Campaign)) endgameCampaign->Credit(victory);
    if (IsMode(GameMode::Challenge)) endgameChallenges->Credit(victory);
    // True only if the extra gold was really credited, so a run without gold gets no X2 card
    // later.
    credited.isAutoX2 = DataBalanceX2Gold::IsAutoX2() && CreditGoldX2();
    credited.xpAndMedals = CreditXP();
    // Loot boxes are paid for a victory only; the gold and XP above are paid either way.
    if (!victory) return;
    for (int box = 0; box < DataCollect::LootBox; ++box) {
        credited.lootBoxes.push_back(DataBalanceShopBoxes::GetRandomGifts());  // which credits it
    }
}

Routine BoardEndgame::IESetupBoard() {
    SetTimeScales(1);
    // The pass counts the kills as the run ended. The rest waits for the header to rise, as the
    // ship behind it may still pick up coins.
    const int kills = DataCollect::Kill;
    OfferX2Gold();

    const Ref<Node> header = victory ? headerVictory : headerDefeat;
    header->SetLocalPosition(pointMid->LocalPosition());
    header->SetActive(true);
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects,
                                   victory ? AllClipName::Sfx_Victory : AllClipName::Sfx_Defeat);
    co_await WaitAwardOrSkip(victory ? victoryHeaderTime : defeatHeaderTime);
    // Shown after victories only, and left out when a change of scene is already under way.
    if (victory && !ScenesManager::IsLoading()) co_await IEInterstitial();

    Run(IERaiseHeader(header));
    // The background's fade is awaited but the panels' fade below is not, so the payout and the
    // mode's panel begin while the panels are still fading in.
    co_await IEFadeCanvas(canvasBackground);
    canvasParent->node->SetActive(true);
    Run(IEFadeCanvas(canvasParent));

    textGoldCollected->SetText(Format("{0}: <size=80><sprite name=gold_icon><size=90> {1}",
                                      language::LanguageManager::GetText("txt_collected"),
                                      ToText(DataCollect::Gold, StringFormats::FomatOfResource)));
    // Credited before the mode's panel is awaited, so a player who leaves during the show keeps
    // the rewards.
    CreditRun(kills);
    co_await IEShowModePanel();
    SetGifts();
    if (victory && IsMode(GameMode::Campaign)) AskForRating();
    if (IsMode(GameMode::Arena)) arenaUploadScore->StartUploadScore(DataPlayArena::ArenaPoint);
}

Routine BoardEndgame::IEInterstitial() {
    // Shared with the callback, which may still fire after this routine has given up at the
    // deadline and its locals are gone. The deadline keeps an ad that never reports back from
    // holding up the board.
    const auto isOver = std::make_shared<bool>(false);
    AdsCaller::ShowEndgameInterstitial([isOver] { *isOver = true; });
    const float deadline = Time::RealNow() + interstitialTimeout;
    while (!*isOver && Time::RealNow() < deadline) co_await NextFrame();
}

Routine BoardEndgame::IERaiseHeader(Ref<Node> header) {
    for (float time = 0; time < fadeTime && !skipAwards; time += Time::realDelta) {
        // After 0.25 of the 0.5 seconds the input is 0.5, which the cubic ease maps to half the
        // way.
        const float share = MyEasy::EasyLerp(time / fadeTime, EaseType::easeInOutCubic);
        header->SetLocalPosition(Lerp(pointMid->LocalPosition(), pointTop->LocalPosition(), share));
        co_await NextFrame();
    }
    // The last frame, or a skip, leaves the loop short of the top, so the end position is set
    // outright.
    header->SetLocalPosition(pointTop->LocalPosition());
    // Only now does game time stop, so the game behind the header keeps moving through the
    // header's wait and rise.
    SetTimeScales(0);
}

Routine BoardEndgame::IEFadeCanvas(Ref<Group> group) {
    for (group->alpha = 0; group->alpha < 1 && !skipAwards;) {
        co_await NextFrame();
        // A frame of 0.1 seconds adds 0.1 / 0.5 = 0.2, so about five such frames make the fade.
        // Waiting for the frame first lets the group be drawn once at 0.
        group->alpha = MoveTowards(group->alpha, 1.f, Time::realDelta / fadeTime);
    }
    group->alpha = 1;
}

// Only the campaign's panel is awaited, so its show ends before SetGifts adds cards. The other
// modes fill their panel at once, and any mode besides campaign and challenge gets the arena's.
Routine BoardEndgame::IEShowModePanel() {
    if (IsMode(GameMode::Campaign)) {
        co_await endgameCampaign->SetEndgameCampaign(victory);
    } else if (IsMode(GameMode::Challenge)) {
        endgameChallenges->SetEndgameChallenges(victory);
    } else {
        panelArena->SetActive(true);
        textArenaPoint->SetText(ToText(DataPlayArena::ArenaPoint, StringFormats::FomatOfResource));
    }
}

void BoardEndgame::AskForRating() {
    using namespace DataSaveTutorial;
    constexpr int allStageRate[] = {5, 7, 9};  // as the player counts them
    constexpr int contentRating = 3;
    constexpr int mostRequests = 10;
    // The index counts from 0, so index 4 is the player's stage 5 and passes.
    if (!std::ranges::count(allStageRate, GameCampaignSetup::StageIndex + 1)) return;
    // A saved rating of 3 stars or more ends the requests, and so do 10 requests whatever the
    // answer. An open popup puts off this one without using up a request.
    if (Popup::OpenPopupCount() > 0 || RateStar() >= contentRating || RateCount() >= mostRequests)
        return;
    // Counted when the popup is shown, so a request closed without an answer also uses up one of
    // the ten.
    RateCount.Add(1);
    popupRateUs->Setup([](int stars) { RateStar.Set(stars); });
}

// The rewards

void BoardEndgame::SetGifts() {
    // Everything shown from here on is already in the save, so the cards only present it.
    if (credited.isAutoX2) ShowGoldX2();
    btnContinue->SetActive(true);
    for (const Gift& gift : credited.xpAndMedals) ShowCard(gift);
    ShowLootBoxes();
    // Ends the part that a tap can skip. Loot boxes still waiting keep their delays unless an
    // earlier tap has set skipAwards.
    awardsRunning = false;
}

// Derives XP from the run's gold, adds medals in the arena, credits both and returns them for the
// cards. With 250 gold a victory gives 250 / 10 = 25 XP and a defeat 250 / 20 = 12, the rest being
// dropped.
std::vector<Gift> BoardEndgame::CreditXP() {
    int xp = DataCollect::Gold / (victory ? goldPerXPOnVictory : goldPerXPOnDefeat);
    // The cannon lesson needs exactly the path's first node.
    if (DataSaveTutorial::IsHasTutXPPlay()) {
        // Clearing the flag makes this happen once. The old XP is wiped so that the total starts
        // from nothing, whatever earlier runs had earned.
        DataSaveTutorial::SetIsHasTutXPPlay(false);
        DataSaveProgressPath::XP.Set(0);
        xp = DataBalanceProgressPath::GetNodeXP(0);
    }
    if (xp < 1) return {};
    std::vector<Gift> gifts{{GiftType::XP, xp}};
    if (IsMode(GameMode::Arena)) {
        // Whole medals only: at 900 points a medal, 2000 points give 2 and 899 give none, in which
        // case no medal gift is added.
        const int medals =
            DataPlayArena::ArenaPoint / ClampedAt(pointsPerMedal, GameArenaSetup::ArenaRank);
        if (medals > 0) gifts.push_back({GiftType::ArenaMedal, medals});
    }
    for (const Gift& gift : gifts) DataGiftBox::SaveGifts(gift);
    return gifts;
}

void BoardEndgame::ShowLootBoxes() {
    for (int box = 0; box < std::ssize(credited.lootBoxes); ++box) {
        const Ref<GiftBox> card = GetNewGiftBox();
        card->SetBoxIdle();
        card->SetGift(credited.lootBoxes[box]);
        // Each box opens a little after the one before: the third waits 0.5 + 0.05 * 2 = 0.6
        // seconds. The routines run side by side, so the delays do not add up.
        Run(IEDelayUnbox(card, firstUnboxDelay + unboxInterval * box));
    }
}

Routine BoardEndgame::IEDelayUnbox(Ref<GiftBox> card, float delay) {
    // A skip ends this wait for all boxes alike, so they open together.
    co_await WaitAwardOrSkip(delay);
    card->Unbox();
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects, AllClipName::Sfx_CollectPower);
}

/// A currency's card, in the box of that currency rather than the frame of a rarity.
void BoardEndgame::ShowCard(const Gift& gift, std::string status) {
    // A copy, so the sprites and status set below stay with this card.
    DataGiftBox display = DataGiftBox::GetDataGift(gift);
    display.spriteBox = DataCommon::GetBoxSprite(gift.type);
    display.spriteIcon = DataCommon::GetGiftSprite(gift.type);
    display.status = std::move(status);
    const Ref<GiftBox> card = GetNewGiftBox();
    card->SetGift(display);
    card->Appear();
}

// The window is as wide as its cards, so that a few stand in the middle and many scroll. It holds
// whole cards, so that none is cut at its edge once the newest has scrolled in.
Ref<GiftBox> BoardEndgame::GetNewGiftBox() {
    Box& row = parentGifts->Content();
    const Ref<GiftBox> card = Clone(giftBoxTemplate, row.node);
    card->node->SetActive(true);
    const float cardWidth = Box::Of(*card->node).WantedWidth();
    // With cards 150 wide and a limit of 500, floor(3.33) gives 3 cards and a window of 450. At
    // least one card's width is kept even if the limit is narrower. The template needs a width
    // above 0, as it is the divisor.
    const float wholeCards = std::max(std::floor(maxGiftsWidth / cardWidth), 1.f) * cardWidth;
    Box::Of(*parentGifts->node).SetWidth(std::min(row.Size().x, wholeCards));
    parentGifts->Reveal(Box::Of(*card->node));
    return card;
}

// Double gold

void BoardEndgame::OfferX2Gold() {
    // Shows either the countdown of the bought time or the button, not both. Bought time doubles
    // the gold in CreditRun without a tap, so it needs no offer.
    if (DataBalanceX2Gold::IsAutoX2()) {
        Run(IEUpdateAutoX2Time());
    } else if (AdsCaller::IsRewardedVideoReady() && DataCollect::Gold > 0 && !IsNewPlayer()) {
        textX2GoldAdded->SetText("<sprite name=gold_icon> +" +
                                 ToText(DataCollect::Gold, StringFormats::FomatOfResource));
        ShowX2Part(btnX2Gold, true);
        if (AdsCaller::IsRewardedOfferAvailable()) GameAnalyser::LogRewardedOffer(x2Placement);
    }
}

void BoardEndgame::OnClickX2Gold() {
    GameAnalyser::LogUiClick(x2Placement);
    // Bought time that is still running doubles the gold by itself, so the tap is logged and goes
    // no further.
    if (DataBalanceX2Gold::IsAutoX2()) return;
    popupX2Gold->Setup([this] { OnX2PopupClosed(); }, [this] { OnX2TimeBought(); });
}

// In the frame of the purchase, so that the run's gold is doubled with the time's price. The
// popup's close shows it.
void BoardEndgame::OnX2TimeBought() { isBoughtX2ToShow = CreditGoldX2(); }

void BoardEndgame::OnX2PopupClosed() {
    if (DataBalanceX2Gold::IsAutoX2()) {
        Run(IEUpdateAutoX2Time());
        if (std::exchange(isBoughtX2ToShow, false)) ShowGoldX2();
        return;
    }
    // Reached when the popup closes with no time running. The video may outlast the board, so the
    // callback tests its reference before it adds the gold.
    AdsCaller::ShowRewardedVideo(x2Placement, {}, [self = Ref(this)](bool rewarded) {
        if (rewarded && self) self->AddGoldX2();
    });
}

// Time bought while the stars are still being stamped gets here twice.
bool BoardEndgame::CreditGoldX2() {
    // Gold is tested first, so a call without any leaves the flag alone. The first call with gold
    // sets it and pays, and each later one answers false, whichever of the paths it comes from.
    if (DataCollect::Gold < 1 || std::exchange(isGoldDoubled, true)) return false;
    DataGiftBox::SaveGifts({GiftType::Gold, DataCollect::Gold});
    return true;
}

void BoardEndgame::AddGoldX2() {
    if (CreditGoldX2()) ShowGoldX2();
}

void BoardEndgame::ShowGoldX2() {
    ShowCard({GiftType::Gold, DataCollect::Gold}, "X2");
    ShowX2Part(btnX2Gold, false);
}

Routine BoardEndgame::IEUpdateAutoX2Time() {
    for (;;) {
        // Worked out from the clock in each frame rather than counted down, so slow frames or a
        // stopped game cannot make it drift.
        const double left =
            (DataSaveX2Gold::DateAutoX2Gold() - platform::Clock::Now()).TotalSeconds();
        // Comes before the break, so that the part is hidden once the time has run out.
        ShowX2Part(autoX2Gold, left >= 0);
        if (left < 0) break;
        textAutoX2Time->SetText(MyLibrary::SecondsToStringHHMMSS(left));
        co_await NextFrame();
    }
}

void BoardEndgame::ShowX2Part(const Ref<Node>& part, bool isShown) {
    part->SetActive(isShown);
    // The parent is only switched on here, since the button and the countdown both depend on it
    // and hiding one must not hide the other.
    if (isShown) parentX2Gold->SetActive(true);
}

// Taps

void BoardEndgame::Update() {
    if (!Input::PointerPressed() || ScenesManager::IsLoading()) return;
    if (awardsRunning && !skipAwards && Popup::OpenPopupCount() == 0) {
        skipAwards = true;
        // For the next 1.2 seconds OnClickButtonContinue ignores taps, so a quick second tap does
        // not leave the board before its rewards are seen.
        tapIgnoreUntil = Time::RealNow() + tapIgnoreSeconds;
        GameAnalyser::LogUiClick("endgame_skip");
    } else if (IsTapAnywhere()) {
        OnClickButtonContinue();
    }
}

bool BoardEndgame::IsTapAnywhere() const {
    // Tapping anywhere is for new players in the campaign, and only once SetGifts has shown the
    // button.
    if (!IsMode(GameMode::Campaign) || !IsNewPlayer() || !btnContinue->IsShown()) return false;
    const Ref<Node> hit = Hits::TopAt(Camera::ScreenToWorld(Input::PointerPosition()));
    // A tap on nothing, or on a part of this board outside any button, counts. A button answers
    // its own tap, so counting it here as well could run Continue twice.
    return !hit || (hit->IsInside(*node) && !hit->GetInParents<Button>());
}

void BoardEndgame::OnClickButtonContinue() {
    if (Time::RealNow() < tapIgnoreUntil) return;
    GameAnalyser::LogUiClick("endgame_continue");
    // Asked before PrepareWayOn, because the cannon lesson replaces the usual way on and sets the
    // default board and the time scales itself.
    if (TutorialCannonFastTrack::CanStartFromEndgame(victory)) {
        return TutorialCannonFastTrack::GoToCannonInstruction();
    }
    // Undoes the stop made by IERaiseHeader, so the next scene does not inherit a scale of 0.
    SetTimeScales(1);
    LeaveForScene(PrepareWayOn(victory));
}
