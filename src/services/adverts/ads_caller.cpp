/*
 * Decides whether an advert is shown, skipped or replaced by its reward, then hands the showing to
 * GoogleAds. Removed adverts turn a rewarded request into an immediate reward and an interstitial
 * into an immediate return. The readiness queries apply the same rules, so a button that asks them
 * agrees with what a tap will do.
 */
#include "services/adverts/ads_caller.h"

#include "data/save/data_save_shop.h"
#include "play/run/game_setup.h"
#include "services/adverts/google_ads.h"
#include "services/analytics/game_analyser.h"

namespace AdsCaller {
namespace {

// Compared with a stage index that counts from 0, so indices 0 to 4 are spared and index 5 is the
// first to get one. Modes other than the campaign have no such grace.
constexpr int firstStageWithInterstitial = 5;

bool IsInterstitialDue() {
    const bool earlyStage = GameSetup::GameMode == GameMode::Campaign &&
                            GameCampaignSetup::StageIndex < firstStageWithInterstitial;
    return !DataSaveShop::IsRemovedAds() && !earlyStage;
}

}  // namespace

void ShowRewardedVideo(const std::string& placement, std::function<void()> onStart,
                       std::function<void(bool)> onFinish) {
    // Empty callbacks become functions that do nothing, because calling an empty std::function
    // throws.
    if (!onStart) onStart = [] {};
    if (!onFinish) onFinish = [](bool) {};
    // With nothing to show, onStart is not called at all. Removed adverts count as ready, so those
    // players pass this line and are paid just below.
    if (!IsRewardedVideoReady()) return onFinish(false);
    if (DataSaveShop::IsRemovedAds()) {
        onStart();
        return onFinish(true);
    }
    GameAnalyser::LogRewardedClick(placement);
    onStart();
    // The placement and the callback are captured by value, as the answer can come long after this
    // function has returned.
    GoogleAds::Instance()->ShowRewardedVideo([placement, onFinish](bool rewarded) {
        onFinish(rewarded);
        if (rewarded) GameAnalyser::LogRewardedDone(placement);
    });
}

void ShowEndgameInterstitial(std::function<void()> onFinish) {
    if (!onFinish) onFinish = [] {};
    if (!IsInterstitialDue() || !IsInterstitialVideoReady()) return onFinish();
    GameAnalyser::LogInterstitial("endgame");
    GoogleAds::Instance()->ShowInterstitialVideo([onFinish](bool) { onFinish(); });
}

bool IsRewardedVideoReady() { return DataSaveShop::IsRemovedAds() || IsRewardedOfferAvailable(); }

bool IsRewardedOfferAvailable() {
    // Existing may give null, which reads as not ready. ShowRewardedVideo reaches Instance only
    // after this test has passed.
    const auto ads = GoogleAds::Existing();
    return !DataSaveShop::IsRemovedAds() && ads && ads->IsRewardedReady();
}

bool IsInterstitialVideoReady() {
    const auto ads = GoogleAds::Existing();
    return ads && ads->IsInterstitialReady();
}

}  // namespace AdsCaller
