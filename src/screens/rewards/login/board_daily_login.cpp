/*
 * Shows the login calendar and pays one day at a time. CountDays is both the number of days
 * collected and the index of the next card, so a claim by card or by button comes down to
 * OnClickItem with that index. There the claim is checked, saved and redrawn before the gift popup
 * opens, and the popup's callback closes the board.
 */
#include "data/balance/rewards/data_balance_daily_login.h"
#include "data/home_notices.h"
#include "data/save/data_save_daily_login.h"
#include "platform/clock.h"
#include "screens/rewards/login/item_daily_login.h"
#include "screens/rewards/reward_views.h"
#include "services/analytics/game_analyser.h"
#include "services/reminders/reminder_manager.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_collect_gifts.h"

using namespace DataBalanceDailyLogin;
using namespace DataSaveDailyLogin;

namespace {

// With three days collected, index 3 alone can pass.
bool IsCanCollect(int index) { return index == CountDays() && IsCanAutoOpen(); }

/// The calendar of the first seven days. It lies over the home board.
class BoardDailyLogin : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("allDailyLoginItems", allDailyLoginItems)("popupCollectGifts", popupCollectGifts);
        fields("btnClaim", btnClaim)("textTomorrow", textTomorrow);
        fields("OnClickClaim", &BoardDailyLogin::OnClickClaim);
        fields("OnClickButtonExit", &BoardDailyLogin::OnClickButtonExit);
    }

    void SetActive(BoardData board) override {
        BoardObject::SetActive(board);
        if (!board.isActived) return;
        popupCollectGifts->node->SetActive(false);
        Setup();
    }

private:
    void Setup() {
        for (int index = 0; index < std::ssize(allDailyLoginItems); ++index) {
            ItemDailyLogin& card = *allDailyLoginItems[index];
            // Gifts count from 0 and the days on the cards from 1. With three days collected,
            // indices 0 to 2 are marked as collected and index 3 may be collectable.
            card.Setup(index + 1, GetGift(index), IsCanCollect(index), index < CountDays());
            card.onClick = [this, index] { OnClickItem(index); };
        }
        btnClaim->SetActive(IsCanAutoOpen());
        textTomorrow->SetActive(IsOpen() && !IsCanAutoOpen());
    }

    void OnClickClaim() { OnClickItem(CountDays()); }

    void OnClickItem(int index) {
        // Turns away taps on other days, and a second tap on the same card, whose index falls
        // behind CountDays once it is claimed.
        if (!IsCanCollect(index)) return;
        LastDate.Set(platform::Clock::Now());
        CountDays.Add(1);
        GameAnalyser::LogDailyClaim(index + 1);
        ReminderManager::AskPermissionIfNeeded("daily_login");
        // Comes after the save, so the cards show the new count. From here on index, not
        // CountDays, names the claimed day.
        Setup();
        popupCollectGifts->Setup(
            GetGift(index), [this] { OnClickButtonExit(); }, RewardViews::cardInterval);
    }

    void OnClickButtonExit() {
        // The exit button and the end of the gift popup both pass here, so the flag is cleared
        // either way.
        HomeNotices::autoOpenGiftLogin = false;
        BoardUIManager::CloseBoard(BoardNames::boardDailyLogin);
    }

    std::array<Ref<ItemDailyLogin>, AllDailyGifts.size()> allDailyLoginItems;
    Ref<PopupCollectGifts> popupCollectGifts;
    Ref<Node> btnClaim;
    Ref<Node> textTomorrow;
};

}  // namespace

REGISTER_COMPONENT(BoardDailyLogin);
