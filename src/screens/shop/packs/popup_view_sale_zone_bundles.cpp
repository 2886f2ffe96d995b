/*
 * Opens the sale view on one tab and closes it when that tab has nothing left to sell. Both setups
 * lead to `Open`, which hides the other pages, shows the popup and then fills the chosen page: the
 * combo browser, a shelf, or both if the combo tab has a shelf too.
 */
#include "screens/shop/packs/popup_view_sale_zone_bundles.h"

#include "engine/core/enum_names.h"
#include "engine/text/utf8.h"
#include "screens/shop/packs/combo_browser.h"
#include "screens/shop/packs/pack_shelf.h"
#include "services/analytics/game_analyser.h"

REGISTER_COMPONENT(PopupViewSaleZoneBundles);

void PopupViewSaleZoneBundles::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("shelves", shelves)("combos", combos);
}

void PopupViewSaleZoneBundles::Setup(ShopTab shopTab, std::function<void()> exitAction) {
    Open(shopTab, std::nullopt, std::move(exitAction));
}

void PopupViewSaleZoneBundles::SetupComboFocus(int stage, std::function<void()> exitAction) {
    Open(ShopTab::SaleCombo, stage, std::move(exitAction));
}

void PopupViewSaleZoneBundles::Open(ShopTab shopTab, std::optional<int> comboStage,
                                    std::function<void()> exitAction) {
    GameAnalyser::LogOfferShow("view_" + Utf8::ToLower(EnumName(shopTab)));
    onExit = std::move(exitAction);
    combos->Hide();
    for (const auto& [tab, shelf] : shelves) shelf->node->SetActive(tab == shopTab);
    // Shown before the pages are filled, because an empty shelf calls `close` from within `Stock`.
    Show();

    const auto close = [this] { OnClickButtonExit(); };
    if (shopTab == ShopTab::SaleCombo) combos->Open(comboStage, close);
    if (const auto page = shelves.find(shopTab); page != shelves.end()) {
        // Set before `Stock`, which is what calls it.
        page->second->onSoldOut = close;
        page->second->Stock();
    }
}
