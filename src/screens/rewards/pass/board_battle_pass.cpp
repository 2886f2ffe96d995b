/*
 * Runs the season's points into levels on a slider and pays the gifts of the tiers. Opening the
 * board calls Setup, which binds the cards and starts IERunPoint; this fills the slider leg by leg
 * and raises the level at each full bar. BattlePassSavePoint holds how far the slider has run, so
 * a run that was cut off resumes after its last finished leg. Card taps go through OnClickItem to
 * a claim, an advert, the gold pass offer or an explanation.
 */
#include "screens/rewards/pass/board_battle_pass.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/save/data_save_battle_pass.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "screens/rewards/display_reward_information.h"
#include "screens/rewards/pass/pass_track.h"
#include "screens/rewards/pass/popup_buy_gold_pass.h"
#include "screens/rewards/reward_views.h"
#include "services/adverts/ads_caller.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_collect_gifts.h"

using namespace DataBalanceBattlePass;
using namespace DataSaveBattlePass;
using namespace PassClaims;

REGISTER_COMPONENT(BoardBattlePass);

namespace {

constexpr char placement[] = "battlepass";

int NextLevelPoint() { return GetPassPoint(SaturatedSum(BattlePassLevel(), 1)); }

std::string_view LaneName(Lane lane) {
    if (lane == Lane::Gold) return "gold";
    return lane == Lane::Silver ? "silver" : "silver_ad";
}

}  // namespace

void BoardBattlePass::Describe(Fields& fields) {
    SeasonBoard::Describe(fields);
    fields("track", track)("slider", slider)("textLevel", textLevel)("textKill", textKill)(
        "textTime", textTime);
    fields("btnGetGoldPass", btnGetGoldPass)("collectAllGift", collectAllGift);
    fields("popupBuyGoldPass", popupBuyGoldPass)("displayRewardInformation",
                                                 displayRewardInformation);
    fields("OnClickCollectAll", &BoardBattlePass::OnClickCollectAll);
    fields("OnClickGetGoldPass", &BoardBattlePass::OnClickGetGoldPass);
    fields("OnClickButtonExit", &BoardBattlePass::OnClickButtonExit);
}

void BoardBattlePass::SetActive(BoardData board) {
    SeasonBoard::SetActive(board);
    if (board.isActived) Setup();
}

void BoardBattlePass::Setup() {
    track->Setup(std::bind_front(&BoardBattlePass::OnClickItem, this),
                 [this](bool, GiftBox& card) { displayRewardInformation->OnClickGift(card); });
    if (IsAnyReady(Lane::SilverAdvert) && AdsCaller::IsRewardedOfferAvailable()) {
        GameAnalyser::LogRewardedOffer(placement);
    }
    RefreshCollectAllButton();
    // Setup also runs after a purchase or a collect, when an earlier run may still be going.
    // Restarting through the handle keeps two runs from driving the slider and the level together.
    Restart(pointRun, IERunPoint());
}

void BoardBattlePass::ShowSeason() {
    textTime->node->Parent()->SetActive(IsSeasonRunning());
    if (IsSeasonRunning()) textTime->SetText("End in: " + SeasonTimeLeft());
}

void BoardBattlePass::RefreshCollectAllButton() {
    // Leaves out the advert lane, so a tier that waits for an advert does not bring up the button
    // by itself.
    collectAllGift->SetActive(IsAnyReady(Lane::Silver) || IsAnyReady(Lane::Gold));
}

// Say 250 points are saved as shown, 700 are owned, and the next levels need 300, 500 and 800. The
// legs run 250 to 300, 300 to 500 and 500 to 700, with a level after each of the first two, and
// the text then asks for 100 more. Points that just meet a threshold also raise the level. The
// gold pass button stays off until the run is over.
Routine BoardBattlePass::IERunPoint() {
    btnGetGoldPass->interactable = false;
    textKill->SetText("");
    ShowLevel();
    const int points = BattlePassPoint();
    while (true) {
        const int next = NextLevelPoint();
        co_await IERunLeg(std::min(BattlePassSavePoint(), next), std::min(points, next));
        if (points < next) break;
        LevelUp();
        co_await track->IEFocusScrollRect();
        Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects,
                                       AllClipName::Sfx_CollectCoin);
        ShowLevel();
        track->Refresh(BattlePassLevel());
    }
    textKill->SetText(Format("Kill more {0}", NextLevelPoint() - points));
    RefreshCollectAllButton();
    btnGetGoldPass->interactable = true;
}

// A leg of 100 moves 4 a frame for 24 frames, reaches 96 and is set to the target at the end. A
// leg of 30 moves 1 a frame for 30 frames. An empty leg skips the loop.
Routine BoardBattlePass::IERunLeg(int start, int target) {
    constexpr int usualFrames = 24;
    const int step = std::max(1, (target - start) / usualFrames);
    const int frames = step > 1 ? usualFrames : target - start;
    for (int frame = 1; frame <= frames; ++frame) {
        slider->SetValue(start + step * frame);
        co_await NextFrame();
    }
    slider->SetValue(target);
    // Saved after the leg, so a leg broken off midway is run again from its start.
    BattlePassSavePoint.Set(target);
}

void BoardBattlePass::ShowLevel() {
    textLevel->SetText(std::to_string(SaturatedSum(BattlePassLevel(), 1)));
    slider->SetRange(GetPassPoint(BattlePassLevel()), NextLevelPoint());
    slider->SetValue(BattlePassSavePoint());
}

// The order decides: a silver tap takes the free gift before it offers the advert one. A gold tap
// on a reached tier without the pass leads to the purchase, and whatever remains is explained.
void BoardBattlePass::OnClickItem(int tier, bool isSilver, GiftBox& card) {
    const Lane lane = isSilver ? Lane::Silver : Lane::Gold;
    if (IsReady(lane, tier)) {
        Claim(lane, tier);
    } else if (isSilver && IsReady(Lane::SilverAdvert, tier)) {
        WatchAdvert(tier);
    } else if (!isSilver && IsReached(tier) && !HasGoldPass()) {
        OnClickGetGoldPass();
    } else {
        displayRewardInformation->OnClickGift(card);
    }
}

void BoardBattlePass::WatchAdvert(int tier) {
    // Lets one advert run at a time. The callback clears the flag whether or not a reward was
    // earned, so the player can try again.
    if (std::exchange(isWatchingAd, true)) return;
    AdsCaller::ShowRewardedVideo(placement, {}, [self = Ref(this), tier](bool isRewarded) {
        if (!self) return;
        self->isWatchingAd = false;
        // The season may have ended under the advert, and paid this claim with the rest.
        if (isRewarded && IsReady(Lane::SilverAdvert, tier)) self->Claim(Lane::SilverAdvert, tier);
    });
}

void BoardBattlePass::Claim(Lane lane, int tier) {
    // Claims from ExtendedTier upwards are not logged.
    if (tier < ExtendedTier()) GameAnalyser::LogBattlePassClaim(LaneName(lane), tier);
    popupCollectGifts->Setup(Take(lane, tier), {}, RewardViews::cardInterval);
    track->Refresh(tier);
    RefreshCollectAllButton();
}

void BoardBattlePass::OnClickCollectAll() {
    // The flag stays up until the gift popup is done, so a second tap cannot take the gifts again
    // meanwhile. Setup then redraws the track.
    if (std::exchange(isCollecting, true)) return;
    const auto onExit = [this] {
        isCollecting = false;
        Setup();
    };
    popupCollectGifts->Setup(TakeAll(), onExit, RewardViews::cardInterval);
}

void BoardBattlePass::OnClickGetGoldPass() {
    // Running Setup again from the popup's callback brings the track and the button up to date
    // with the pass.
    popupBuyGoldPass->Setup([this] { Setup(); });
}

void BoardBattlePass::OnClickButtonExit() {
    BoardUIManager::SwitchBoard(BoardNames::boardBattlePass, BoardNames::boardHome);
}
