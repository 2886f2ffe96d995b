#pragma once

#include "screens/shop/shop_route.h"
#include "ui/frame/popup.h"

/// Tells the player that they are short of a currency, and offers the way to the shop.
class PopupNotEnoughResources : public Popup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// The board that shows it, to which the shop leads back.
    std::string currentBoard;
    /// Runs once the shop is open.
    std::function<void()> onGo;

private:
    void OnClickGoToShop();

    ShopTab shopPosition = ShopTab::Ruby;
};
