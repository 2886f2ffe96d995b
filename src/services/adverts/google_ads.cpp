/*
 * Loads one rewarded and one interstitial advert in the background, shows them on request and
 * reports the outcome once per request. Start waits for a suitable scene and loads the two kinds
 * in turn. Show wires an advert's events to its slot, and IESettle ends the showing, plans the
 * next load and gives the final answer. An overlay mark and a watchdog span the showing, and
 * loading waits while the watchdog runs.
 */
#include "services/adverts/google_ads.h"

#include "data/save/data_save_play.h"
#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "platform/build_settings.h"
#include "services/adverts/advert_card.h"
#include "services/app_phase.h"
#include "services/online/wait_task.h"
#include "services/quiet_moments.h"
#include "services/reminders/reminder_manager.h"

using platform::AdvertKind;

namespace {

// Seconds of real time.
constexpr float initDelayAfterLoad = 5;
constexpr float interstitialLoadStagger = 5;
// Serves twice: IEReloadLater waits this long, and IsQuietForAdLoad refuses any load within this
// time of a close.
constexpr float reloadDelayAfterClose = 4;
constexpr float quietAfterLoad = 3;
constexpr float adOnScreenMaxBlock = 180;
constexpr float interstitialDelay = 0.5f;
constexpr float firstRetryDelay = 2;
constexpr float longestRetryDelay = 64;

/// Until then a run is spared the work of loading adverts.
constexpr int newPlayerStageTarget = 3;
// Announcing and withdrawing must use the same key, or the pause would never be lifted.
constexpr std::string_view overlayAd = "ad";

const std::string& UnitId(AdvertKind kind) {
    const auto& settings = platform::Settings();
    return kind == AdvertKind::Rewarded ? settings.rewardID : settings.interstitialID;
}

void AnnounceAdOverlay() {
    ReminderManager::NotifyOverlayPause(overlayAd);
    AppPhase::SetOverlay(overlayAd);
}

void WithdrawAdOverlay() {
    ReminderManager::WithdrawOverlayPause(overlayAd);
    AppPhase::ClearOverlay(overlayAd);
}

}  // namespace

// The callback is taken out before it is called. A second answer then finds nothing, and a new
// request made inside the callback is not wiped afterwards.
void GoogleAds::Slot::Answer(bool result) {
    if (const OnComplete waiting = std::exchange(onComplete, nullptr)) waiting(result);
}

// The menu is enough for anyone. In a run the stage target must be at least 3, and in other scenes
// the start keeps waiting.
bool GoogleAds::CanInitAds() {
    if (!IsSceneSettled(initDelayAfterLoad)) return false;
    return Scenes::Current() == "Menu" ||
           (Scenes::Current() == "Play" && DataSavePlay::StageTarget() >= newPlayerStageTarget);
}

// Before the first advert the close time is the lowest float, so the last condition holds from the
// start.
bool GoogleAds::IsQuietForAdLoad() const {
    return IsSceneSettled(quietAfterLoad) && !watchdog.IsRunning() &&
           Time::RealNow() - lastAdClosedRealtime >= reloadDelayAfterClose;
}

// The rewarded advert goes first. The interstitial follows at least 5 seconds later, without
// waiting for the first load to finish.
Routine GoogleAds::IEDeferredAdsInit() {
    co_await Until(CanInitAds);
    co_await IEWaitForQuiet(0);
    Restart(rewarded.loading, IELoad(&rewarded));
    co_await IEWaitForQuiet(interstitialLoadStagger);
    Restart(interstitial.loading, IELoad(&interstitial));
}

// The time runs out first and only then is quiet asked for, so a scene change during the wait can
// lengthen it.
Routine GoogleAds::IEWaitForQuiet(float seconds) {
    co_await RealSeconds(seconds);
    while (!IsQuietForAdLoad()) co_await NextFrame();
}

// Tries until a load succeeds, with pauses of 2, 4, 8, 16, 32 and then 64 seconds, each stretched
// until the game is quiet. The old advert is dropped at the start, so the slot is not ready
// meanwhile.
Routine GoogleAds::IELoad(Slot* slot) {
    slot->advert = nullptr;
    for (float delay = firstRetryDelay;; delay = std::min(2 * delay, longestRetryDelay)) {
        const auto load = platform::Advert::Load(slot->kind, UnitId(slot->kind));
        co_await WaitTask(load);
        if (load.Succeeded()) {
            slot->advert = load.Result();
            co_return;
        }
        co_await IEWaitForQuiet(delay);
    }
}

Routine GoogleAds::IEReloadLater(Slot* slot) {
    co_await IEWaitForQuiet(reloadDelayAfterClose);
    co_await IELoad(slot);
}

void GoogleAds::ShowRewardedVideo(OnComplete onComplete) {
    if (rewarded.IsReady()) return Show(rewarded, std::move(onComplete));
    onComplete(false);
    // A fresh attempt replaces the loading in progress, which may be sitting in a pause of up to
    // 64 seconds.
    Restart(rewarded.loading, IELoad(&rewarded));
}

void GoogleAds::ShowInterstitialVideo(OnComplete onComplete) {
    if (delayedInterstitial.IsRunning()) return;
    // Announced before the half second begins, so that the delay already counts as advert time.
    // IEShowInterstitialDelayed has to withdraw it if nothing is shown.
    AnnounceAdOverlay();
    delayedInterstitial = Run(IEShowInterstitialDelayed(std::move(onComplete)));
}

Routine GoogleAds::IEShowInterstitialDelayed(OnComplete onComplete) {
    co_await RealSeconds(interstitialDelay);
    // Readiness is asked again because the advert may have lapsed during the delay.
    if (interstitial.IsReady()) co_return Show(interstitial, std::move(onComplete));
    WithdrawAdOverlay();
    onComplete(false);
}

void GoogleAds::Show(Slot& slot, OnComplete onComplete) {
    // The callback and the overlay are in place before the advert is shown, so an event that
    // arrives at once finds both.
    slot.onComplete = std::move(onComplete);
    BeginAdOverlay();
    // The controller lives for the whole launch, so these may hold on to it.
    slot.advert->Show({
        .opened = [] { AdvertCard::Present(platform::Advert::OnScreen()); },
        .rewarded = [this, &slot] { Guard(this, [&] { slot.Answer(true); }); },
        .closed = [this, &slot] { Run(IESettle(&slot, slot.kind == AdvertKind::Interstitial)); },
        .failed =
            [this, &slot](const std::string& error) {
                if (slot.kind == AdvertKind::Interstitial) {
                    Log::Warning(
                        "Interstitial ad failed to open full screen content with error : {}",
                        error);
                }
                Run(IESettle(&slot, false));
            },
    });
}

// The common end of a closed and a failed advert. A rewarded one settles with false: if the reward
// came earlier, that request is already answered and the false is ignored; if not, it tells the
// caller that nothing was earned.
Routine GoogleAds::IESettle(Slot* slot, bool result) {
    // Comes first, as it stops the watchdog and records the close time, both of which the reload's
    // wait for quiet depends on.
    EndAdOverlay();
    co_await EndOfFrame();  // a reward in the frame of the close still counts
    Restart(slot->loading, IEReloadLater(slot));
    slot->Answer(result);
}

void GoogleAds::BeginAdOverlay() {
    Restart(watchdog, IEAdOnScreenWatchdog());
    AnnounceAdOverlay();
}

void GoogleAds::EndAdOverlay() {
    lastAdClosedRealtime = Time::RealNow();
    watchdog.Stop();
    WithdrawAdOverlay();
}

/// The request stays open: the advert may still be on screen, and may yet pay.
Routine GoogleAds::IEAdOnScreenWatchdog() {
    co_await RealSeconds(adOnScreenMaxBlock);
    // Only the app phase is released; reminders stay paused until EndAdOverlay. With this routine
    // over, the watchdog no longer holds back loading.
    AppPhase::ClearOverlay(overlayAd);
}
