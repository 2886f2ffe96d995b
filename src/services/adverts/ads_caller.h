#pragma once

#include <functional>
#include <string>

/// The only door to adverts. A player who has removed them gets every reward without one.
namespace AdsCaller {

/// `onFinish` comes once: true as soon as the reward is earned, false when the advert is closed
/// without it or there is none to show. It may come seconds later, so it must check its owner.
/// Either callback may be empty.
void ShowRewardedVideo(const std::string& placement, std::function<void()> onStart,
                       std::function<void(bool rewarded)> onFinish);
/// After a won run. Calls back at once when no advert is due or ready.
void ShowEndgameInterstitial(std::function<void()> onFinish = {});

/// An advert button would work now.
bool IsRewardedVideoReady();
/// An advert button would show a real advert, which makes it an offer worth logging.
bool IsRewardedOfferAvailable();
bool IsInterstitialVideoReady();

}  // namespace AdsCaller
