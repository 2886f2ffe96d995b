#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "app/singleton.h"
#include "platform/online/adverts.h"

/// Keeps one advert of each kind loaded, loading only at quiet moments, and shows them.
/// The game goes through `AdsCaller`.
class GoogleAds : public Singleton<GoogleAds> {
public:
    using OnComplete = std::function<void(bool)>;

    void Start() override { Run(IEDeferredAdsInit()); }

    bool IsRewardedReady() const { return rewarded.IsReady(); }
    bool IsInterstitialReady() const { return interstitial.IsReady(); }

    /// Answers true at the reward, which may be while the advert is still on screen.
    void ShowRewardedVideo(OnComplete onComplete);
    /// Shows it half a second from now, and answers true at its close. A second request in that
    /// half second is dropped.
    void ShowInterstitialVideo(OnComplete onComplete);

private:
    /// The advert of one kind, and the request that waits for it.
    struct Slot {
        bool IsReady() const { return advert && advert->CanShow(); }
        /// Only the first answer to a request counts.
        void Answer(bool result);

        platform::AdvertKind kind;
        std::shared_ptr<platform::Advert> advert;
        RoutineHandle loading;
        OnComplete onComplete;
    };

    static bool CanInitAds();
    bool IsQuietForAdLoad() const;
    Routine IEDeferredAdsInit();
    Routine IEWaitForQuiet(float seconds);
    Routine IELoad(Slot* slot);
    Routine IEReloadLater(Slot* slot);

    void Show(Slot& slot, OnComplete onComplete);
    Routine IEShowInterstitialDelayed(OnComplete onComplete);
    Routine IESettle(Slot* slot, bool result);
    void BeginAdOverlay();
    void EndAdOverlay();
    Routine IEAdOnScreenWatchdog();

    Slot rewarded{platform::AdvertKind::Rewarded};
    Slot interstitial{platform::AdvertKind::Interstitial};
    RoutineHandle delayedInterstitial;
    /// Runs for as long as an advert counts as being on screen.
    RoutineHandle watchdog;
    float lastAdClosedRealtime = std::numeric_limits<float>::lowest();
};
