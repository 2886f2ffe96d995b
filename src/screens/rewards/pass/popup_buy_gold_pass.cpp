/*
 * Sells the gold pass in the form that suits what the player owns. Setup stores the callback,
 * picks the group by the saved pass id, writes the texts and then shows the popup. A purchase
 * saves the bundle's index as that same id, which is what the groups and the gold lane go by.
 */
#include "screens/rewards/pass/popup_buy_gold_pass.h"

#include "app/language/language_manager.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_battle_pass.h"
#include "engine/text/label.h"
#include "services/analytics/game_analyser.h"

using DataSaveBattlePass::IdPremiumBattlePass;

REGISTER_COMPONENT(PopupBuyGoldPass);

namespace {

// One line for each number, in the order given: {1, 2} makes two lines, with no break after the
// last.
std::string Benefits(std::initializer_list<int> benefits) {
    std::string lines;
    for (const int benefit : benefits) {
        if (!lines.empty()) lines += "\n";
        lines += "- " +
                 language::LanguageManager::GetText(Format("txt_premium_bp_benefit_{0}", benefit));
    }
    return lines;
}

}  // namespace

void PopupBuyGoldPass::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("allTextInformations", allTextInformations)("allTextDeal", allTextDeal);
    fields("group1", group1)("group2", group2)("group3", group3);
    fields("OnClickBuyGoldPass", &PopupBuyGoldPass::OnClickBuyGoldPass);
}

void PopupBuyGoldPass::Setup(std::function<void()> buyAction) {
    onBuyGoldPass = std::move(buyAction);
    UpdateBundles();
    UpdateTexts();
    Show();
    GameAnalyser::LogOfferShow("gold_pass");
}

void PopupBuyGoldPass::UpdateBundles() {
    // The three tests exclude each other, so exactly one group shows: below 0 there is no pass, 0
    // is the plain one and anything above has the bonus.
    group1->SetActive(IdPremiumBattlePass() < 0);
    group2->SetActive(IdPremiumBattlePass() == 0);
    group3->SetActive(IdPremiumBattlePass() > 0);
}

void PopupBuyGoldPass::UpdateTexts() {
    // The order is that of allTextInformations, which has to hold a label for each text.
    const std::array texts{Benefits({0}), Benefits({0, 1, 2}), Benefits({1, 2}),
                           Benefits({0, 1, 2})};
    for (size_t index = 0; index < texts.size(); ++index)
        allTextInformations[index]->SetText(texts[index]);
    for (size_t bundle = 0; bundle < allTextDeal.size(); ++bundle) {
        allTextDeal[bundle]->SetText(
            Format("-{0}%", DataBalanceBattlePass::AllBundleDiscount[bundle]));
    }
}

void PopupBuyGoldPass::OnClickBuyGoldPass(int index) {
    // The index is captured by value, so the callback does not depend on this call still running.
    BuyRealMoneyOffer([index] { IdPremiumBattlePass.Set(index); });
    // Called without a test for empty, so Setup must be given a real callback.
    onBuyGoldPass();
    OnClickButtonExit();
}
