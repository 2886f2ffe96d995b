/*
 * Opens a combo pack over whichever board the calling component belongs to, as a card or as the
 * full popup. Both kinds go through `NewOverlay`, which closes the last overlay and remembers the
 * new one, so `Close` works for either. The lookup by item picks the kind and does nothing when no
 * active pack offers the item.
 */
#include "screens/shop/packs/combo_card_popup.h"

#include "data/balance/shop/data_balance_sale_packs.h"
#include "engine/core/format.h"
#include "engine/resources/resources.h"
#include "screens/shop/packs/pack_card.h"
#include "screens/shop/packs/pack_popup.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_object.h"

namespace {

Ref<Node> current;

/// A switched-off copy of the template, on top of the board and in place of the last one.
Ref<Node> NewOverlay(const Component& context, const char* path) {
    ComboCardPopup::Close();
    current =
        Resources::Template(path)->CloneInactive(context.node->GetInParents<BoardObject>()->node);
    return current;
}

}  // namespace

void ComboCardPopup::Show(const Component& context, int stage, std::function<void()> onBought) {
    const Ref<Popup> popup = NewOverlay(context, "UI/Popup/Popup Combo Card")->Get<Popup>();
    popup->onExit = Close;
    popup->Show();
    popup->node->GetInChildren<PackCard>(Search::All)->Setup(stage, {}, [popup, onBought] {
        // The popup is told to exit before the callback runs, so the callback comes after the
        // card's own closing has begun.
        popup->OnClickButtonExit();
        if (onBought) onBought();
    });
}

void ComboCardPopup::Close() {
    // `current` is emptied before the node is destroyed, so a second call finds nothing to
    // destroy.
    if (const Ref<Node> overlay = std::exchange(current, {})) overlay->Destroy();
}

void ShowComboOfItem(const Component& context, int itemId, std::function<void()> onBought) {
    int stage = 0;
    // `stage` is filled in by this call and means nothing if the answer is false.
    if (!DataBalanceShopBoxes::IsItemInActiveComboPack(itemId, stage)) return;
    GameAnalyser::LogOfferShow(Format("combo_{0}", stage));
    if (!DataBalanceShopBoxes::IsComboPackHasFuselage(stage)) {
        return ComboCardPopup::Show(context, stage, std::move(onBought));
    }
    const auto onBuy = [onBought](int) {
        if (onBought) onBought();
    };
    NewOverlay(context, "UI/Popup/Popup Sale Combo")
        ->Get<PopupSaleCombo>()
        ->Setup(stage, onBuy, ComboCardPopup::Close);
}
