/*
 * Collects the unlock notices and sale offers that are due at launch, and shows them one at a time
 * over the home board. QueueLaunchOffers fills HomeNotices::AllSalePacks; each IEShowNext takes
 * entries from its front until one is new, and Show opens the matching popup. The popup's closing
 * callback, made by ExitTowards, clears isShowing and so ends the wait in IEShowNext. The sale
 * buttons and the return from a trial go straight to ShowSale, past the queue.
 */
#include "screens/flow/menu/home/home_offers.h"

#include <utility>

#include "data/balance/data_balance_features.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/home_notices.h"
#include "data/save/data_save_arena.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_challenges.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"
#include "engine/core/random.h"
#include "screens/flow/menu/home/return_effect.h"
#include "screens/flow/menu/trial_return.h"
#include "screens/shop/packs/popup_view_sale_zone_bundles.h"
#include "screens/shop/packs/timed_packs.h"
#include "screens/shop/packs/zone_packs.h"
#include "screens/shop/shop_route.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_notice.h"

using DataSavePlay::StageTarget;

REGISTER_COMPONENT(HomeOffers);

namespace {

constexpr int firstStageOfRubyOffer = 4;

bool IsHasZoneSale() { return !ZonePacks::OnOffer().empty(); }
std::vector<int> CombosOnSale() { return TimedPacks::Combos().OnSale(); }

}  // namespace

void HomeOffers::QueueLaunchOffers() {
    // The exchange sets the flag and yields its old value, so the first call goes on and later
    // ones return. The flag is static, so a new component does not queue again.
    if (std::exchange(isFirstCheck, true)) return;
    const auto queueIf = [](bool isDue, TypeSale type) {
        if (isDue) HomeNotices::AllSalePacks.push_back({.typeSale = type});
    };
    // The order here is the order of showing. The notice flags are only read; Show clears them, so
    // a notice that is never reached keeps its flag.
    queueIf(DataBalanceFeatures::IsArenaUnlocked() && DataSaveArena::IsPopNoticeUnlockArena(),
            TypeSale::UnlockArena);
    queueIf(DataBalanceFeatures::IsChallangeUnlocked() &&
                DataSaveChallenges::IsPopNoticeUnlockChallenge(),
            TypeSale::UnlockChallenge);
    queueIf(DataBalanceBattlePass::IsBattlePassUnlocked() &&
                DataSaveBattlePass::IsPopNoticeUnlockBattlePass(),
            TypeSale::UnlockBattlePass);
    queueIf(!DataSaveShop::IsFirstTimeBuyRuby() && StageTarget() >= firstStageOfRubyOffer,
            TypeSale::FirstPurchase);
    queueIf(IsHasZoneSale(), TypeSale::SaleZone);
    // One combo is picked at random even when several are on sale, and its id travels in the pack
    // so that the view can focus on it. The test for empty keeps Pick from an empty list.
    if (const auto combos = CombosOnSale(); !combos.empty()) {
        HomeNotices::AllSalePacks.push_back({gameRandom.Pick(combos), TypeSale::SaleCombo});
    }
}

void HomeOffers::Describe(Fields& fields) {
    fields("returnEffect", returnEffect)("btnSaleZone", btnSaleZone)("btnSaleCombo", btnSaleCombo);
    fields("btnArena", btnArena)("btnQuest", btnQuest);
    fields("pointBtnChallenge", pointBtnChallenge)("pointShop", pointShop);
    fields("popupUnlockArena", popupUnlockArena)("popupUnlockChallenge", popupUnlockChallenge);
    fields("popupUnlockBattlePass", popupUnlockBattlePass)("popupFirstPurchase",
                                                           popupFirstPurchase);
    fields("popupViewSale", popupViewSale);
    fields("OnClickSaleZone", &HomeOffers::OnClickSaleZone);
    fields("OnClickSaleCombo", &HomeOffers::OnClickSaleCombo);
}

void HomeOffers::RefreshButtons() {
    btnSaleZone->SetActive(IsHasZoneSale());
    btnSaleCombo->SetActive(!CombosOnSale().empty());
}

void HomeOffers::ReopenAfterTrial() {
    using enum TrialReturn::PopupKind;
    const bool isCombo = TrialReturn::ShouldReopenPopup(BoardNames::boardHome, SaleCombo);
    if (!isCombo && !TrialReturn::ShouldReopenPopup(BoardNames::boardHome, SaleZoneView)) return;
    // Copied before ConsumePopup, so the id used below does not depend on what that call leaves
    // behind.
    const int id = TrialReturn::popupId;
    TrialReturn::ConsumePopup();
    if (isCombo) return ShowSale({id, TypeSale::SaleCombo});
    // For a zone view the id holds the shop tab that was open, not a pack, so it selects which of
    // the two views returns.
    static_cast<ShopTab>(id) == ShopTab::SaleCombo ? OnClickSaleCombo() : OnClickSaleZone();
}

Routine HomeOffers::IEShowNext() {
    auto& queue = HomeNotices::AllSalePacks;
    while (!queue.empty()) {
        const DataSalePack pack = queue.front();
        queue.pop_front();
        // The entry has already left the queue, so one whose key was shown this session is dropped
        // and the loop moves on. insert gives false for a key that is already in the set.
        if (!HomeNotices::shownSalePacksThisSession.insert(HomeNotices::SalePackKey(pack)).second)
            continue;
        // Set before Show: if the popup closed during that call, setting it afterwards would leave
        // the wait below without an end.
        isShowing = true;
        Show(pack);
        co_await While([this] { return isShowing; });
        // One offer a call, so the caller can check again that the home board is on top before the
        // next.
        co_return;
    }
}

void HomeOffers::Show(DataSalePack pack) {
    switch (pack.typeSale) {
        case TypeSale::UnlockArena:
            // Cleared as the notice goes up, so that it is not queued again at a later launch.
            DataSaveArena::IsPopNoticeUnlockArena.Set(false);
            return ShowNotice(*popupUnlockArena, btnArena);
        case TypeSale::UnlockChallenge:
            DataSaveChallenges::IsPopNoticeUnlockChallenge.Set(false);
            return ShowNotice(*popupUnlockChallenge, pointBtnChallenge);
        case TypeSale::UnlockBattlePass:
            DataSaveBattlePass::IsPopNoticeUnlockBattlePass.Set(false);
            return ShowNotice(*popupUnlockBattlePass, btnQuest);
        case TypeSale::FirstPurchase: return ShowFirstPurchase();
        default: return ShowSale(pack);
    }
}

void HomeOffers::ShowNotice(PopupNotice& notice, const Ref<Node>& button) {
    notice.Setup({}, ExitTowards(button), true);
}

void HomeOffers::ShowFirstPurchase() {
    // A refusal takes the popup's own exit. Going to the shop hides the popup here instead, so
    // isShowing must be cleared by hand or IEShowNext would keep waiting.
    const auto onAnswer = [this](bool goesToShop) {
        if (!goesToShop) return popupFirstPurchase->OnClickButtonExit();
        popupFirstPurchase->node->SetActive(false);
        isShowing = false;
        // Chosen before the switch, so that it is in place when the shop opens.
        ShopRoute::defaultTab = ShopTab::Ruby;
        BoardUIManager::SwitchBoard(BoardNames::boardHome, BoardNames::boardShop);
    };
    popupFirstPurchase->Setup(onAnswer, ExitTowards(pointShop), false);
}

void HomeOffers::ShowSale(DataSalePack pack) {
    // Only a combo needs the pack's id; other types that reach this point open the Sale tab.
    if (pack.typeSale != TypeSale::SaleCombo) {
        return popupViewSale->Setup(ShopTab::Sale, ExitTowards(btnSaleZone));
    }
    popupViewSale->SetupComboFocus(pack.id, ExitTowards(btnSaleCombo));
}

std::function<void()> HomeOffers::ExitTowards(const Ref<Node>& button) {
    // The button is captured by copy, because the callback runs when the popup closes, long after
    // the reference passed in may have gone.
    return [this, button] {
        isShowing = false;
        returnEffect->FlyTo(button);
    };
}
