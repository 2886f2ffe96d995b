/*
 * Shows the size of one ruby pack, logs that the offer was seen and starts its purchase on a tap.
 * The pack number indexes the bundle values and is also what the purchase receives.
 */
#include "ui/frame/popup_buy_ruby_ingame.h"

#include "data/balance/shop/shop_data_balance.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_shop.h"
#include "engine/text/label.h"
#include "services/analytics/game_analyser.h"

REGISTER_COMPONENT(PopupBuyRubyIngame);

void PopupBuyRubyIngame::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("pack", pack)("textNumber", textNumber)("firstPurchase", firstPurchase);
    fields("OnClickBuy", &PopupBuyRubyIngame::OnClickBuy);
}

void PopupBuyRubyIngame::OnEnable() {
    Popup::OnEnable();
    GameAnalyser::LogOfferShow("ruby_ingame");
    textNumber->SetText(
        Format("<sprite name=ruby_icon>{0:N0}", ShopDataBalance::RubyBundleValues.at(pack)));
    firstPurchase->SetActive(!DataSaveShop::IsFirstTimeBuyRuby());
}

void PopupBuyRubyIngame::OnClickBuy() {
    BuyRubyPack(pack);
    // Closes right after starting the purchase, without looking at its outcome.
    OnClickButtonExit();
}
