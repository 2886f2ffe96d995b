/*
 * Lets the player revive for rubies or for an advert, or give up once a countdown has passed. The
 * chosen squadron lives in `GameSetup::idSquadron`: selecting a row writes it, the price depends
 * on it, and `Reborn` counts the revive against it. Each way out clears the pause, posts its event
 * and hides the board.
 */
#include "screens/flow/run/board_reborn.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/balance/data_balance_features.h"
#include "data/balance/run/data_balance_reborn.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "play/run/data_collect.h"
#include "play/run/game_manager.h"
#include "play/run/game_session_tracker.h"
#include "play/run/game_setup.h"
#include "play/run/hud/game_speed.h"
#include "screens/flow/run/item_squadron_reborn.h"
#include "services/adverts/ads_caller.h"
#include "ui/frame/popup.h"

REGISTER_COMPONENT(BoardReborn);

void BoardReborn::Describe(Fields& fields) {
    fields("textPriceRubyReborn", textPriceRubyReborn)("textCountDown", textCountDown);
    fields("btnExit", btnExit)("popupBuyRuby", popupBuyRuby)("gameSpeed", gameSpeed);
    fields("parentMySquadrons", parentMySquadrons)("allMyItemSquadrons", allMyItemSquadrons);
    fields("parentDisplay", parentDisplay);
    fields("borderDisplay", borderDisplay)("iconDisplay", iconDisplay);
    fields("OnClickRebornWithRuby", &BoardReborn::OnClickRebornWithRuby);
    fields("OnClickRebornFree", &BoardReborn::OnClickRebornFree);
    fields("OnClickExit", &BoardReborn::OnClickExit);
}

void BoardReborn::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    popupBuyRuby->node->SetActive(false);
    // Started before the check for a game manager, so the exit button appears even when there is
    // none.
    DelayExit();
    if (!GameManager::Instance()) return;
    gameSpeed->node->SetActive(DataBalanceFeatures::IsBoostGameSpeedUnlocked());
    gameSpeed->Setup(false);
    SetupSquadrons();
}

void BoardReborn::SetupSquadrons() {
    const auto squadrons = DataSaveEquipments::GetSquadrons();
    int owned = 0;
    for (int slot = 0; slot < std::ssize(squadrons); ++slot) {
        // Row and slot share one index, so there must be at least as many rows as squadron slots,
        // or `at` throws.
        const Ref<ItemSquadronReborn> row = allMyItemSquadrons.at(slot);
        // Every row starts out locked, which also wipes what an earlier opening left; only a slot
        // with a fuselage is then unlocked.
        row->SetLocked();
        if (!squadrons[slot] || squadrons[slot]->idFuselage < 0) continue;
        ++owned;
        // What is left of this slot's own allowance: with a maximum of 3 and 1 revive taken it is
        // 2. At 0 the row is still shown as owned, but without an action.
        const int left = DataBalanceReborn::MaxStockRebornSquadron -
                         GameManager::Instance()->SquadronRebornCount[slot];
        row->SetUnlock(slot, squadrons[slot]->idFuselage, left,
                       [this, slot] { OnClickSelectSquadron(*allMyItemSquadrons[slot]); });
    }

    const auto first = std::ranges::find_if(allMyItemSquadrons, &ItemSquadronReborn::IsSelectable);
    // A choice needs two owned squadrons and one that can still be selected. Otherwise the picker
    // is hidden and `idSquadron` stays as it was. The test against `end` also guards the
    // dereference of `first` below.
    const bool hasChoice = owned > 1 && first != allMyItemSquadrons.end();
    parentMySquadrons->SetActive(hasChoice);
    parentDisplay->SetActive(hasChoice);
    hasChoice ? OnClickSelectSquadron(**first) : ShowPrice();
}

void BoardReborn::OnClickSelectSquadron(const ItemSquadronReborn& chosen) {
    // Rows are compared by address, so `chosen` has to be an element of this list and not a copy.
    for (const auto& row : allMyItemSquadrons) row->SetSelect(row == &chosen);
    // Written before `Display`, because the price shown there is worked out for this squadron.
    GameSetup::idSquadron = chosen.idSquadron;
    Display(chosen.idFuselage);
}

void BoardReborn::Display(int idFuselage) {
    ShowFuselage(idFuselage, *borderDisplay, *iconDisplay);
    ShowPrice();
}

int BoardReborn::Price() const {
    // The label and the charge both use this, so the player pays the amount shown as long as the
    // count and the squadron stay the same.
    return DataBalanceReborn::GetRebornCost(rebornCount, GameSetup::idSquadron);
}

void BoardReborn::ShowPrice() {
    textPriceRubyReborn->SetText(Format("{0}<size=80><sprite name=ruby_icon></size>{1}",
                                        language::LanguageManager::GetText("txt_continue"),
                                        Price()));
}

// Giving up comes late, so that a finger still steering cannot hit it by accident.
Routine BoardReborn::IEDelayExit() {
    constexpr int countFrom = 3;
    btnExit->SetActive(false);
    // Shows 3, 2, 1 and 0 for a second each, so the exit button comes after four seconds. They are
    // real seconds, which the run's time scale does not stretch.
    for (int count = countFrom; count >= 0; --count) {
        textCountDown->SetText(ToText(count));
        co_await RealSeconds(1);
    }
    textCountDown->SetText("");
    btnExit->SetActive(true);
}

void BoardReborn::OnClickRebornWithRuby() {
    // Read once, so that the check, the tracker and the charge use the same amount; `Reborn`
    // raises the count it depends on.
    const int price = Price();
    if (DataSaveResources::Ruby() < price) {
        // Closing the ruby popup starts the countdown afresh, which hides the exit button again.
        popupBuyRuby->onExit = [this] { DelayExit(); };
        return popupBuyRuby->Show();
    }
    GameSessionTracker::OnReborn("ruby", price);
    DataSaveResources::Ruby.Add(-price);
    // Only a revive paid with rubies adds to this; the one for an advert does not.
    ++DataCollect::Overdrive;
    Reborn();
}

void BoardReborn::OnClickRebornFree() {
    // The advert is good only for the first revive: after any revive taken here, paid ones
    // included, the tap does nothing.
    if (rebornCount > 0) return;
    AdsCaller::ShowRewardedVideo("reborn", {}, [self = Ref(this)](bool rewarded) {
        // The answer comes later, when the board may be gone or no longer live, so both are
        // checked before anything is counted.
        if (!rewarded || !self || !self->IsLive()) return;
        GameSessionTracker::OnReborn("ad", 0);
        self->Reborn();
    });
}

void BoardReborn::Reborn() {
    const Ref<GameManager> game = GameManager::Instance();
    // Both counts rise: this one feeds the price and closes the free offer, the other uses up the
    // chosen squadron's allowance. They and the pause flag are set before the event, so its
    // listeners find the new state.
    ++rebornCount;
    ++game->SquadronRebornCount.at(GameSetup::idSquadron);
    game->isPause = false;
    Events::Post(EventID::OnReborn);
    node->SetActive(false);
}

void BoardReborn::OnClickExit() {
    const Ref<GameManager> game = GameManager::Instance();
    game->isPause = false;
    // Set before the event is posted, so that a listener can already read that the player gave up.
    game->isExitReborn = true;
    Events::Post(EventID::OnExitReborn);
    node->SetActive(false);
}
