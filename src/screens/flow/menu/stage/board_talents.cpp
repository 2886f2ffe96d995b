/*
 * Rebuilds the talent cards from the talent list and the save at each activation, chooses a
 * default and, if the free talent is out of charges, counts down to its refill. Two kinds of
 * choice exist side by side: currentTalent is the card in focus, and CurrentTalentID in the save
 * is the talent in use. Select sets both, but clicking the card in use clears only the saved one.
 * Changes end in RefreshCards, which redraws the cards together because focus on one takes it from
 * another.
 */
#include "screens/flow/menu/stage/board_talents.h"

#include <algorithm>
#include <utility>

#include "app/events.h"
#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "data/data_common.h"
#include "data/data_talents.h"
#include "data/save/data_save_talent.h"
#include "data/save/data_save_tutorial.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "play/run/game_setup.h"
#include "screens/flow/menu/stage/item_talent.h"
#include "screens/flow/menu/stage/popup_buy_talent.h"
#include "screens/flow/menu/stage/stage_levels.h"
#include "screens/flow/menu/stage/talent_shop.h"
#include "ui/frame/board_ui_manager.h"

using language::LanguageManager::GetText;
using namespace DataSaveTalent;

REGISTER_COMPONENT(BoardTalents);

namespace {

bool IsInUse(const Ref<ItemTalent>& card) { return card->talent->ID == CurrentTalentID(); }

bool HasCharges(const Ref<ItemTalent>& card) { return TalentNumber(card->talent->ID) > 0; }

}  // namespace

void BoardTalents::Describe(Fields& fields) {
    fields("itemTemplate", itemTemplate)("allParentTalents", allParentTalents);
    fields("popupBuyTalent", popupBuyTalent)("coverPlay", coverPlay);
    fields("OnClickButtonPlay", &BoardTalents::OnClickButtonPlay);
    fields("OnClickButtonExit", &BoardTalents::OnClickButtonExit);
}

void BoardTalents::SetActive(BoardData board) {
    BoardObject::SetActive(board);
    if (!board.isActived) return;
    popupBuyTalent->node->SetActive(false);
    coverPlay->SetActive(!StageLevels::IsOpen(GameCampaignSetup::StageMode));
    // The countdown writes to the free talent's card, which InitTalents destroys, so it has to
    // stop first.
    waitingForFree.Stop();
    InitTalents();
    SelectDefaultTalent();
    if (talentFree && !HasCharges(talentFree)) waitingForFree = Run(CheckFreeBox());
}

void BoardTalents::InitTalents() {
    // The old cards must be gone at once, as the shelves are hidden or shown below by their child
    // count.
    for (const auto& card : std::exchange(cards, {})) card->node->DestroyNow();
    currentTalent = talentFree = {};
    const auto& talents = DataCommon::GetDataTalents()->AllTalents;
    for (const DataTalent& talent : talents) {
        // A count of 0 still gets a card, so that charges can be bought for it.
        if (talent.Locked || TalentNumber(talent.ID) < 0) continue;
        AddCard(talent);
        // Only the first talent of the list refills for free, and it is recognized by address, so
        // the loop must go by reference. If that talent is skipped above, talentFree stays null.
        if (&talent == &talents.front()) talentFree = cards.back();
    }
    // Getting here is all that the lesson asks.
    if (talentFree) DataSaveTutorial::IsHasIntructionTalentUI.Set(false);
    for (const auto& shelf : allParentTalents) shelf->SetActive(shelf->ChildCount() > 0);
}

void BoardTalents::AddCard(const DataTalent& talent) {
    // The class serves as the shelf's index, and at() throws if there is no such shelf.
    const Ref<Node>& shelf = allParentTalents.at(static_cast<int>(talent.Class));
    const auto card = itemTemplate->Clone(shelf)->Get<ItemTalent>();
    card->node->name = Format("Talent {0}", talent.ID);
    // The card keeps a pointer into the shared list, which must outlive it.
    card->talent = &talent;
    card->onClick = [this, card] { OnClickItemTalent(card); };
    card->onClickBuy = [this, card] { OnClickBuy(card); };
    card->onClickInfo = [this, card] { OnClickInfo(card); };
    cards.push_back(card);
}

void BoardTalents::SelectDefaultTalent() {
    const auto merit = [this](const Ref<ItemTalent>& card) {
        // Tuples compare from left to right, so charges outweigh being in use, and that outweighs
        // being free. A charged card not in use (true, false, false) beats the card in use without
        // charges (false, true, false). The first card wins a tie.
        return std::tuple(HasCharges(card), IsInUse(card), card == talentFree);
    };
    const auto best = std::ranges::max_element(cards, {}, merit);
    // A card with none of the three merits is not worth selecting, so there may be no focus at
    // all; the refresh below then still draws the cards.
    if (best != cards.end() && merit(*best) != std::tuple(false, false, false)) Select(*best);
    IsFirstSelect.Set(false);
    RefreshCards();
}

void BoardTalents::Select(const Ref<ItemTalent>& card) {
    currentTalent = card;
    CurrentTalentID.Set(card->talent->ID);
    RefreshCards();
}

void BoardTalents::RefreshCards() {
    for (const auto& card : cards) card->Refresh(card == currentTalent);
}

Routine BoardTalents::CheckFreeBox() {
    while (!IsFreeTalent()) {
        const double left = TimeFreeTalent - MyLibrary::GetTotalSecondsTravelTime(keySysTime);
        // The difference may drop below zero before the loop ends, so the text stops at zero.
        talentFree->textTime->SetText(
            Format("{0}:\n<size=60>{1}", GetText("txt_free_after"),
                   MyLibrary::SecondsToStringHHMMSS(std::max(left, 0.0))));
        co_await NextFrame();
    }
    // Charges bought during the wait are kept; only an empty talent is set to 1.
    if (!HasCharges(talentFree)) TalentNumber.Set(talentFree->talent->ID, 1);
    talentFree->textTime->SetText("");
    RefreshCards();
}

void BoardTalents::OnClickItemTalent(const Ref<ItemTalent>& card) {
    if (!IsInUse(card)) return Select(card);
    // No talent has the id -1, so none is in use now. The card stays in focus and keeps its larger
    // size.
    CurrentTalentID.Set(-1);
    RefreshCards();
}

void BoardTalents::OnClickBuy(const Ref<ItemTalent>& card) {
    // A purchase that fails opens the info popup for the same talent.
    TalentShop::TryBuy(*card->talent) ? Select(card) : OnClickInfo(card);
}

void BoardTalents::OnClickInfo(const Ref<ItemTalent>& card) {
    // Looking at another card's details also puts its talent in use, through Select.
    if (card != currentTalent) Select(card);
    popupBuyTalent->Setup(*card->talent, [this] { RefreshCards(); });
}

void BoardTalents::OnClickButtonPlay() {
    if (StageLevels::IsOpen(GameCampaignSetup::StageMode)) StageLevels::Launch();
}

void BoardTalents::OnClickButtonExit() {
    BoardUIManager::CloseBoard(BoardNames::boardTalents);
    Events::Post(EventID::OnUpdateTalent);
}
