/*
 * Offers the removal of adverts and shows whether the player already owns it. Each time the popup
 * is enabled, `Refresh` rebuilds the benefit list and shows either the buy button or the owned
 * mark, both from the saved `IsRemovedAds` flag. A purchase sets that flag, refreshes and closes.
 */
#include "app/language/language_manager.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_shop.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/popup.h"

using DataSaveShop::IsRemovedAds;

/// The one-time offer that removes the adverts for good.
class PopupNoAds : public Popup {
public:
    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields("textBenefits", textBenefits)("buttonBuy", buttonBuy)("objOwned", objOwned);
        fields("OnClickBuy", &PopupNoAds::OnClickBuy);
    }

    void OnEnable() override {
        Popup::OnEnable();
        // An owner sees the popup without an offer being logged.
        if (!IsRemovedAds()) GameAnalyser::LogOfferShow("no_ads");
        Refresh();
    }

private:
    /// A language may leave some of them empty.
    static std::string BuildBenefits() {
        constexpr int benefitCount = 5;
        std::string lines;
        for (int n = 1; n <= benefitCount; ++n) {
            const std::string benefit =
                language::LanguageManager::GetText(Format("txt_noads_benefit{0}", n));
            // Only a line that follows another gets a line break, so gaps leave no blank rows:
            // texts 1 and 3 alone give "* A", a break and "* C".
            if (!benefit.empty()) lines += (lines.empty() ? "* " : "\n* ") + benefit;
        }
        return lines;
    }

    void Refresh() {
        textBenefits->SetText(BuildBenefits());
        buttonBuy->SetActive(!IsRemovedAds());
        objOwned->SetActive(IsRemovedAds());
    }

    void OnClickBuy() {
        if (!IsRemovedAds()) BuyRealMoneyOffer([this] { OnPurchased(); });
    }

    void OnPurchased() {
        // Set before `Refresh`, which reads the flag to swap the button for the owned mark.
        IsRemovedAds.Set(true);
        Refresh();
        OnClickButtonExit();
    }

    Ref<Label> textBenefits;
    Ref<Node> buttonBuy;
    Ref<Node> objOwned;
};

REGISTER_COMPONENT(PopupNoAds);
