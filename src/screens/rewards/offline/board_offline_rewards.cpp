/*
 * Shows how full the offline store is and pays it out on a tap. A polling routine, started when
 * the board is enabled, works out the speeds, clock, slider and gift list anew from the saved
 * state. Collecting reads the stored time once, resets the clock and turns the time it read into
 * gifts for the popup. Stored time runs faster than real time during a fast refill, so it is
 * scaled back wherever real time is wanted.
 */
#include <cmath>

#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "data/balance/rewards/data_balance_offline_rewards.h"
#include "data/save/data_save_offline_rewards.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "screens/rewards/reward_views.h"
#include "services/analytics/game_analyser.h"
#include "services/reminders/reminder_manager.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_collect_gifts.h"

using namespace DataBalanceOfflineRewards;
using DataSaveOfflineRewards::GetTimeOffline;
using language::LanguageManager::GetText;
using MyLibrary::SecondsToStringHHMMSS;

namespace {

/// How long until the store is full while it fills fast, and otherwise how much it holds.
std::string LimitText(double seconds) {
    // Dividing by the scale turns the stored time still to come into real waiting time: with 7200
    // seconds to go and a scale of 4, the text shows half an hour. A full store falls through to
    // the plain limit.
    if (IsFastRefillActive() && seconds < MaxTimeOffline) {
        return Format("{0}: <color=yellow>{1}</color>", GetText("txt_free_after"),
                      SecondsToStringHHMMSS((MaxTimeOffline - seconds) / FastRefillScale));
    }
    // The translated text is itself the pattern, so each language can put the hours where it needs
    // them. A limit of 28800 seconds goes in as 8h.
    return Format(GetText("txt_max_offline_time"), Format("{0}h", MaxTimeOffline / 3600));
}

/// Shows what has piled up since the last collect, and pays it.
class BoardOfflineRewards : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("textGoldSpeed", textGoldSpeed)("textXPSpeed", textXPSpeed)("textBlueprintSpeed",
                                                                           textBlueprintSpeed);
        fields("textTimeOffline", textTimeOffline)("textMaxTimeOffline", textMaxTimeOffline);
        fields("sliderTime", sliderTime)("parentItems", parentItems)("textEmpty", textEmpty);
        fields("popupCollectGifts", popupCollectGifts);
        fields("OnClickCollect", &BoardOfflineRewards::OnClickCollect);
        fields("OnClickButtonExit", &BoardOfflineRewards::OnClickButtonExit);
    }

    void OnEnable() override {
        Run(RewardViews::IEPoll([this] { UpdateGifts(); }));
    }

private:
    void UpdateGifts() {
        textGoldSpeed->SetText(Format("{0}/h", GetGoldSpeedPerHours()));
        textXPSpeed->SetText(Format("{0}/h", GetXpSpeedPerHours()));
        textBlueprintSpeed->SetText(Format("{0}/h", GetBlueprintSpeedPerHours()));

        const double seconds = GetTimeOffline();
        textTimeOffline->SetText(GetText("txt_offline_time") + ": " +
                                 SecondsToStringHHMMSS(seconds));
        textTimeOffline->color = seconds >= MaxTimeOffline ? RewardViews::yellow : Color{};
        textMaxTimeOffline->SetText(LimitText(seconds));
        // The slider gets the filled share, 0.5 for a store that is half full, so its range has to
        // be 0 to 1.
        sliderTime->SetValue(static_cast<float>(seconds / MaxTimeOffline));

        const std::vector<Gift> gifts = GetOfflineRewards(seconds);
        RewardViews::ShowGifts(*parentItems, gifts);
        textEmpty->SetActive(gifts.empty());
    }

    void OnClickCollect() {
        // Read before ResetTime, since the reset starts the count over. The log and the gifts
        // below both rest on this one value.
        const double seconds = GetTimeOffline();
        // Turns stored seconds into real minutes: 7200 at a scale of 4 gives 7200 / 60 / 4 = 30,
        // and without a fast refill 120.
        const double realMinutes = seconds / 60 / (IsFastRefillActive() ? FastRefillScale : 1);
        GameAnalyser::LogOfflineClaim(static_cast<int>(std::nearbyint(realMinutes)), false);
        ReminderManager::AskPermissionIfNeeded("offline_rewards");
        DataSaveOfflineRewards::ResetTime();
        const std::vector<Gift> gifts = GetOfflineRewards(seconds);
        // An empty list opens no popup.
        if (!gifts.empty()) popupCollectGifts->Setup(gifts, {}, RewardViews::cardInterval);
    }

    void OnClickButtonExit() {
        BoardUIManager::SwitchBoard(BoardNames::boardOfflineRewards, BoardNames::boardHome);
    }

    Ref<Label> textGoldSpeed;
    Ref<Label> textXPSpeed;
    Ref<Label> textBlueprintSpeed;
    Ref<Label> textTimeOffline;
    Ref<Label> textMaxTimeOffline;
    Ref<Slider> sliderTime;
    Ref<Node> parentItems;
    Ref<Node> textEmpty;
    Ref<PopupCollectGifts> popupCollectGifts;
};

}  // namespace

REGISTER_COMPONENT(BoardOfflineRewards);
