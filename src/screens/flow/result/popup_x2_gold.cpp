/*
 * Sells time of automatic gold doubling, one offer for rubies and two for real money. Each
 * purchase adds its time through `AddTimeAutoX2`, and `Bought` then tells the caller and closes
 * the popup.
 */
#include "screens/flow/result/popup_x2_gold.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/balance/rewards/data_balance_x2_gold.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_x2_gold.h"
#include "engine/text/label.h"
#include "services/analytics/game_analyser.h"

REGISTER_COMPONENT(PopupX2Gold);

namespace {

using language::LanguageManager::GetText;

// The position is both the index that `OnClickBuy` receives and the label's place in
// `textOfferTimes`, so the two arrays must keep the same order and length.
constexpr std::array offerTimes{DataBalanceX2Gold::iapTime1, DataBalanceX2Gold::iapTime2};

std::string TimeText(double seconds) {
    constexpr double minute = 60;
    constexpr double hour = 3600;
    const bool inHours = seconds >= hour;
    // Cuts to one decimal instead of rounding: 5400 seconds give 15 tenths, so 1.5 hours, and 3599
    // give 599 tenths, so 59.9 minutes and never 60.
    const double tenths = std::trunc(seconds * 10 / (inHours ? hour : minute));
    return Format("+{0}{1}", tenths / 10, GetText(inHours ? "txt_hours" : "txt_min"));
}

/// The first one is free.
int GemPrice() {
    return DataSaveX2Gold::CountTimeBuyWithGem() == 0 ? 0 : DataBalanceX2Gold::GetPriceGem();
}

}  // namespace

void PopupX2Gold::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("textGemTime", textGemTime)("textGemPrice", textGemPrice);
    fields("textOfferTimes", textOfferTimes)("popupBuyRuby", popupBuyRuby);
    fields("OnClickBuyWithGem", &PopupX2Gold::OnClickBuyWithGem);
    fields("OnClickBuy", &PopupX2Gold::OnClickBuy);
}

void PopupX2Gold::Setup(std::function<void()> exitAction, std::function<void()> boughtAction) {
    onExit = std::move(exitAction);
    onBought = std::move(boughtAction);
    popupBuyRuby->node->SetActive(false);
    Show();
    GameAnalyser::LogOfferShow("x2gold");
    textGemTime->SetText(TimeText(DataBalanceX2Gold::gemTime));
    textGemPrice->SetText(GemPrice() == 0 ? GetText("txt_free")
                                          : Format("<sprite name=ruby_icon>{0}", GemPrice()));
    for (size_t offer = 0; offer < offerTimes.size(); ++offer) {
        textOfferTimes[offer]->SetText(TimeText(offerTimes[offer]));
    }
}

void PopupX2Gold::OnClickBuyWithGem() {
    // A price of 0 lets the first purchase through with an empty balance.
    if (DataSaveResources::Ruby() < GemPrice()) return popupBuyRuby->Show();
    // The charge must come before the count below, because `GemPrice` reads that count: the other
    // way round, the free first purchase would be charged the full price.
    DataSaveResources::Ruby.Add(-GemPrice());
    DataSaveX2Gold::CountTimeBuyWithGem.Add(1);
    DataBalanceX2Gold::AddTimeAutoX2(DataBalanceX2Gold::gemTime);
    Events::Post(EventID::GRUpdate);
    Bought();
}

void PopupX2Gold::OnClickBuy(int index) {
    BuyRealMoneyOffer([index] { DataBalanceX2Gold::AddTimeAutoX2(offerTimes.at(index)); });
    Bought();
}

void PopupX2Gold::Bought() {
    // Emptied before it is called, so a second purchase while the popup is still closing cannot
    // run the caller's action again.
    if (const auto action = std::exchange(onBought, {})) action();
    OnClickButtonExit();
}
