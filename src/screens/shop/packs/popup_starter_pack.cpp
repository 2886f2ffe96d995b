/*
 * Shows the starter pack on its own panel, drawn by the same `ZoneSaleBundle` card that the shop
 * uses. `Wake` fills the card and ties its button to this panel, so `Setup` only has to swap the
 * caller's action and show the panel.
 */
#include "screens/shop/packs/popup_starter_pack.h"

#include "data/data_gift_box.h"
#include "data/real_money_offer.h"
#include "screens/shop/packs/zone_packs.h"
#include "screens/shop/packs/zone_sale_bundle.h"
#include "services/analytics/game_analyser.h"

REGISTER_COMPONENT(PopupStarterPack);

void PopupStarterPack::Describe(Fields& fields) {
    fields("card", card)("OnClickExit", &PopupStarterPack::OnClickExit);
}

void PopupStarterPack::Wake() {
    card->Setup(ZonePacks::starter);
    card->onBuy = [this] { OnClickBuy(); };
}

void PopupStarterPack::Setup(std::function<void()> buyAction) {
    onBuy = std::move(buyAction);
    node->SetActive(true);
    GameAnalyser::LogOfferShow("starter_pack");
}

void PopupStarterPack::OnClickBuy() {
    // Saves the gifts directly and not through `ZonePacks::Buy`, so `IsBuyStarterPack` is not set
    // here.
    BuyRealMoneyOffer([] {
        for (const Gift& gift : ZonePacks::GiftsOf(ZonePacks::starter))
            DataGiftBox::SaveGifts(gift);
    });
    if (onBuy) onBuy();
    OnClickExit();
}
