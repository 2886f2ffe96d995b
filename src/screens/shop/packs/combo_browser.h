#pragma once

#include <functional>

#include "engine/behaviour.h"

class PackCard;
class PopupSaleCombo;

/// Pages round the combo packs on sale: one with a fuselage as the full popup, any other as a card.
class ComboBrowser : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the page last seen, or that of `stage` if its pack is on sale. Calls `onDone` when
    /// there is no pack left, or the player closes a popup page.
    void Open(std::optional<int> stage, std::function<void()> onDone);
    void Hide();

private:
    void BuildComboStages();
    /// Goes on after a pack was bought or ran out.
    void RefreshComboBrowser();
    void ShowStage(std::optional<int> stage);
    void TurnPage(int step);
    void ShowComboPage(bool isTurn);
    void ShowPopupPage(int stage, bool isTurn);
    void ShowCardPage(int stage, bool isTurn);
    Routine IECardAppear();
    void OnClickComboPrev() { TurnPage(-1); }
    void OnClickComboNext() { TurnPage(1); }

    Ref<Node> parentSaleCombo;
    Ref<PackCard> card;
    Ref<Node> comboArrows;
    Ref<PopupSaleCombo> popupSaleCombo;

    std::vector<int> comboStages;
    int comboIndex = 0;
    RoutineHandle comboAppear;
    std::function<void()> onDone;
};
