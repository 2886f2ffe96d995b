/*
 * Lets the player page through the combo packs on sale, showing each as a popup or a card, with
 * just one of the two as the page. Opening, buying and running out all lead to `ShowStage`, which
 * reads the list of packs again and settles the index before a page is drawn. Turning a page keeps
 * the list and moves the index. When the list comes back empty, both views are hidden and the
 * caller's `onDone` runs.
 */
#include "screens/shop/packs/combo_browser.h"

#include <algorithm>

#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/dev_settings.h"
#include "engine/core/log.h"
#include "engine/ui/group.h"
#include "screens/shop/packs/pack_card.h"
#include "screens/shop/packs/pack_popup.h"

REGISTER_COMPONENT(ComboBrowser);

namespace {

constexpr float appearSeconds = 0.18f;
constexpr float appearScale = 0.92f;

}  // namespace

void ComboBrowser::Describe(Fields& fields) {
    fields("parentSaleCombo", parentSaleCombo)("card", card)("comboArrows", comboArrows);
    fields("popupSaleCombo", popupSaleCombo);
    fields("OnClickComboPrev", &ComboBrowser::OnClickComboPrev);
    fields("OnClickComboNext", &ComboBrowser::OnClickComboNext);
}

void ComboBrowser::Open(std::optional<int> stage, std::function<void()> doneAction) {
    onDone = std::move(doneAction);
    ShowStage(stage);
}

void ComboBrowser::Hide() {
    parentSaleCombo->SetActive(false);
    popupSaleCombo->HideForBrowse();
}

void ComboBrowser::BuildComboStages() {
    comboStages = TimedPacks::Combos().OnSale();
    std::string list;
    for (const int stage : comboStages) list += (list.empty() ? "" : ", ") + std::to_string(stage);
    Log::Info("[ComboBrowser] ShowAllPacks={} | stages mo ban: [{}]", DevSettings::ShowAllPacks(),
              list);
}

// The stage is looked up by its number, because its place may shift when the list is rebuilt.
void ComboBrowser::RefreshComboBrowser() { ShowStage(comboStages.at(comboIndex)); }

void ComboBrowser::ShowStage(std::optional<int> stage) {
    BuildComboStages();
    if (comboStages.empty()) {
        Hide();
        return onDone();
    }
    const auto found = std::find(comboStages.begin(), comboStages.end(), stage);
    // A stage that is absent or not on sale leaves the index alone. If 20 is sold from 10, 20, 30,
    // index 1 now means 30.
    if (found != comboStages.end()) comboIndex = static_cast<int>(found - comboStages.begin());
    // If 30 was the one sold, index 2 is past the end and drops to 1, which is 20.
    comboIndex = std::min<int>(comboIndex, comboStages.size() - 1);
    ShowComboPage(false);
}

void ComboBrowser::TurnPage(int step) {
    const int count = std::ssize(comboStages);
    // Adding the count keeps the sum from going negative: from page 0 of 3, a step of -1 gives 2.
    comboIndex = (count + comboIndex + step) % count;
    ShowComboPage(true);
}

void ComboBrowser::ShowComboPage(bool isTurn) {
    const int stage = comboStages.at(comboIndex);
    // A pack can run out while the player browses. Rebuilding the list drops it and shows a
    // neighbour.
    if (!TimedPacks::Combos().IsOnSale(stage)) return RefreshComboBrowser();
    if (DataBalanceShopBoxes::IsComboPackHasFuselage(stage)) return ShowPopupPage(stage, isTurn);
    ShowCardPage(stage, isTurn);
}

void ComboBrowser::ShowPopupPage(int stage, bool isTurn) {
    parentSaleCombo->SetActive(false);
    popupSaleCombo->Setup(stage, [this](int) { RefreshComboBrowser(); }, onDone);
    if (comboStages.size() > 1) {
        popupSaleCombo->SetBrowseNav([this] { OnClickComboPrev(); },
                                     [this] { OnClickComboNext(); });
    } else {
        // Empty handlers replace those of an earlier page, when there was still more than one
        // pack.
        popupSaleCombo->SetBrowseNav({}, {});
    }
    if (isTurn) popupSaleCombo->PlayBrowseAppear();
}

void ComboBrowser::ShowCardPage(int stage, bool isTurn) {
    popupSaleCombo->HideForBrowse();
    parentSaleCombo->SetActive(true);
    const auto showDetails = [this](int id) {
        // Here the popup shows details over the card page. Its close action is empty, so closing
        // it does not end the browsing through `onDone`.
        popupSaleCombo->Setup(id, [this](int) { RefreshComboBrowser(); }, {});
    };
    card->Setup(stage, showDetails, [this] { RefreshComboBrowser(); });
    comboArrows->SetActive(comboStages.size() > 1);
    if (isTurn) Restart(comboAppear, IECardAppear());
}

Routine ComboBrowser::IECardAppear() {
    const Ref<Group> group = card->node->GetOrAdd<Group>();
    // A routine that is cut short must not leave the card half there.
    const Finally settle([group] {
        // The card may have been destroyed while the routine was waiting.
        if (!group) return;
        group->alpha = 1;
        group->node->SetLocalScale(1);
    });
    for (float time = 0; time < appearSeconds; time += Time::realDelta) {
        const float left = 1 - time / appearSeconds;
        // The card fades in fast and then slows: halfway, at 0.09 seconds, alpha is 0.75 and the
        // scale 0.98.
        group->alpha = 1 - left * left;
        card->node->SetLocalScale(Lerp(appearScale, 1, group->alpha));
        co_await NextFrame();
    }
}
