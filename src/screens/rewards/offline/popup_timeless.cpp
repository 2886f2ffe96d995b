/*
 * Trades an advert or rubies for the rewards of a fixed stretch of time, QuickTimeOffline. Each
 * way of paying has its own saved counter and limit, from which the stock texts and buttons are
 * worked out at each refresh. Both ways meet in CollectGifts, which counts the use, redraws the
 * stocks and opens the gift popup. A new day's login redraws them too.
 */
#include "app/events.h"
#include "app/language/language_manager.h"
#include "app/network.h"
#include "app/string_formats.h"
#include "data/balance/rewards/data_balance_offline_rewards.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_resources.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "screens/rewards/reward_views.h"
#include "services/adverts/ads_caller.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/popup_collect_gifts.h"
#include "ui/frame/popup_notice.h"

using namespace DataBalanceOfflineRewards;
using namespace DataSaveOfflineRewards;
using language::LanguageManager::GetText;

namespace {

constexpr char placement[] = "offline_quick";
// Whole minutes for the log: 7200 seconds give 120, and a part of a minute is cut off.
constexpr int quickMinutes = static_cast<int>(QuickTimeOffline / 60);

int FreeCollectsLeft() {
    // Stops at zero: a limit of 3 with 4 uses counted gives 0, not -1.
    return std::max(0, NumberTimelessFreeCollect - TimelessFreeCollectCount());
}
int RubyCollectsLeft() {
    return std::max(0, NumberTimelessRubyCollect - TimelessRubyCollectCount());
}

/// Sells a few hours of offline rewards for an advert or for rubies, without touching the clock.
class PopupTimeless : public Popup {
public:
    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields("textTimeQuickCollect", textTimeQuickCollect)("parentItems", parentItems);
        fields("textFreeStock", textFreeStock)("textRubyStock", textRubyStock)("textRubyPrice",
                                                                               textRubyPrice);
        fields("btnFree", btnFree)("btnRuby", btnRuby)("dotFocusVideo", dotFocusVideo);
        fields("popupCollectGifts", popupCollectGifts)(
            "popupNoRewardedVideo", popupNoRewardedVideo)("popupNoRuby", popupNoRuby);
        fields("OnClickFreeCollect", &PopupTimeless::OnClickFreeCollect)(
            "OnClickCollect", &PopupTimeless::OnClickCollect);
    }

    void Wake() override {
        Events::Listen(EventID::OnLogInNewDay, this, &PopupTimeless::UpdateState);
    }

    void OnEnable() override {
        Popup::OnEnable();
        // Has to be set before UpdateState, which reads it to decide whether to log the offer.
        isJustOpened = true;
        popupNoRuby->node->SetActive(false);
        UpdateState();
        UpdateGifts();
    }

private:
    void UpdateState() {
        // The login event may arrive while the popup is not live. Nothing is lost then, because
        // OnEnable calls this again at the next opening.
        if (!IsLive()) return;
        // Logs the offer at most once for each opening. If no advert is on offer yet, the flag
        // stays up, and a later refresh can still log it.
        if (isJustOpened && FreeCollectsLeft() > 0 && AdsCaller::IsRewardedOfferAvailable()) {
            isJustOpened = false;
            GameAnalyser::LogRewardedOffer(placement);
        }
        dotFocusVideo->SetActive(FreeCollectsLeft() > 0);
        // Goes by the stock alone, so the button can be tapped with no video ready.
        // OnClickFreeCollect answers that case with a notice.
        btnFree->interactable = FreeCollectsLeft() > 0;
        btnRuby->interactable = RubyCollectsLeft() > 0;
        textFreeStock->SetText(Format(GetText("txt_times_left"), FreeCollectsLeft()));
        textRubyStock->SetText(Format(GetText("txt_times_left"), RubyCollectsLeft()));
    }

    void UpdateGifts() {
        textRubyPrice->SetText("<sprite name=ruby_icon>" +
                               ToText(PriceQuickCollect, StringFormats::FomatOfResource));
        textTimeQuickCollect->SetText(
            Format(GetText("txt_skip_time_collect"), Format("{0}h", QuickTimeOffline / 3600)));
        RewardViews::ShowGifts(*parentItems, GetOfflineRewards(QuickTimeOffline));
    }

    void OnClickFreeCollect() {
        if (!AdsCaller::IsRewardedVideoReady()) {
            return popupNoRewardedVideo->Setup(GetText(Network::InternetAccess()
                                                           ? "txt_no_rewarded_video"
                                                           : "txt_no_connection_for_video"));
        }
        // The result comes later, when the popup may be gone, so the callback holds a Ref and
        // tests it before use. An advert that earned no reward uses up nothing and pays nothing.
        AdsCaller::ShowRewardedVideo(placement, {}, [self = Ref(this)](bool isRewarded) {
            if (self && isRewarded) self->CollectGifts(TimelessFreeCollectCount, true);
        });
    }

    void OnClickCollect() {
        // Having exactly the price is enough: at a price of 50, 50 rubies pass and 49 open the
        // notice. The limit on uses is kept by btnRuby, which UpdateState turns off at zero.
        if (DataSaveResources::Ruby() < PriceQuickCollect) return popupNoRuby->Show();
        DataSaveResources::Ruby.Add(-PriceQuickCollect);
        Events::Post(EventID::GRUpdate);
        CollectGifts(TimelessRubyCollectCount, false);
    }

    // The caller passes the counter of its own way of paying. It is raised before UpdateState, so
    // the stocks and buttons already reflect this use. The gift list is built again from the
    // popup's callback.
    void CollectGifts(const Saved<int>& usedToday, bool isForAdvert) {
        GameAnalyser::LogOfflineClaim(quickMinutes, isForAdvert);
        usedToday.Add(1);
        UpdateState();
        popupCollectGifts->Setup(
            GetOfflineRewards(QuickTimeOffline), [this] { UpdateGifts(); },
            RewardViews::cardInterval);
    }

    Ref<Label> textTimeQuickCollect;
    Ref<Label> textFreeStock;
    Ref<Label> textRubyStock;
    Ref<Label> textRubyPrice;
    Ref<Node> parentItems;
    Ref<Button> btnFree;
    Ref<Button> btnRuby;
    Ref<Node> dotFocusVideo;
    Ref<PopupCollectGifts> popupCollectGifts;
    Ref<PopupNoticeText> popupNoRewardedVideo;
    Ref<Popup> popupNoRuby;
    /// The offer has not been logged since it opened.
    bool isJustOpened = false;
};

}  // namespace

REGISTER_COMPONENT(PopupTimeless);
