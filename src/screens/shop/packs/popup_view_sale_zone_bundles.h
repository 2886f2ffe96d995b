#pragma once

#include <map>

#include "screens/shop/shop_route.h"
#include "ui/frame/popup.h"

class ComboBrowser;
class PackShelf;

/// The home board's sale view: a page for each kind of pack. It closes when the page sells out.
class PopupViewSaleZoneBundles : public Popup {
public:
    void Describe(Fields& fields) override;

    void Setup(ShopTab shopTab, std::function<void()> onExit);
    /// Opens the combo page, turned to that stage's pack if it is on sale.
    void SetupComboFocus(int stage, std::function<void()> onExit);

private:
    void Open(ShopTab shopTab, std::optional<int> comboStage, std::function<void()> onExit);

    std::map<ShopTab, Ref<PackShelf>> shelves;
    Ref<ComboBrowser> combos;
};
