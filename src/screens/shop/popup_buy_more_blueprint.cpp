/*
 * Sells blueprints for rubies in a popup and, where the saving is large enough, adds a button that
 * buys the top rank for real money. Setup keeps its own copy of the offer, and the captions and
 * both tap handlers read that copy, so Setup must come before a tap. A tap closes the popup and
 * reports back through the callbacks that came with the offer.
 */
#include "screens/shop/popup_buy_more_blueprint.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/blueprint_icon.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_resources.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "ui/frame/upgrade_star_label.h"

REGISTER_COMPONENT(PopupBuyMoreBlueprint);

using language::LanguageManager::GetText;

namespace {

/// In percent; a smaller saving is not worth a button.
constexpr int leastUpMaxSaving = 15;

}  // namespace

void PopupBuyMoreBlueprint::Describe(Fields& fields) {
    PopupNotEnoughResources::Describe(fields);
    fields("icon", icon)("textMissing", textMissing)("textPrice", textPrice);
    fields("btnUpMax", btnUpMax)("textUpMax", textUpMax);
    fields("OnBuy", &PopupBuyMoreBlueprint::OnBuy);
    fields("OnClickUpMax", &PopupBuyMoreBlueprint::OnClickUpMax);
}

// The offer is stored first because BuyCaption and UpdateUpMaxButton read it from the field, and
// Show comes last so that the popup appears already filled.
void PopupBuyMoreBlueprint::Setup(BlueprintOffer value) {
    offer = std::move(value);
    icon->SetSprite(BlueprintIcon::GetSpriteById(offer.instanceId));
    textMissing->SetText(offer.blueprintNumber > 0 ? Format("x{0:N0}", offer.blueprintNumber) : "");
    textPrice->SetText(Format("{0}\n<sprite name=ruby_icon>{1}", BuyCaption(), offer.cost));
    UpdateUpMaxButton();
    Show();
}

// A target star wins over the count: the caption is then that star's label. Without a star, a
// count of zero or less gives the plain "buy" text, and a count such as 12 is put, with the item's
// smaller tag, into the translated sentence.
std::string PopupBuyMoreBlueprint::BuyCaption() const {
    if (offer.targetStar > 0) return UpgradeStarLabel::Get(offer.targetStar);
    if (offer.blueprintNumber <= 0) return GetText("txt_buy");
    const std::string tag = BlueprintIcon::TagById(offer.instanceId);
    return Format(GetText("txt_buy_n_blueprints"),
                  Format("{0}  <size=80%>{1}</size>", offer.blueprintNumber, tag));
}

void PopupBuyMoreBlueprint::UpdateUpMaxButton() {
    // A negative id ends the test early, so the balance data is not asked about an item that does
    // not exist.
    const bool isOnOffer =
        offer.instanceId >= 0 && DataBalanceEquipment::IsCanBuyUpMax(offer.instanceId);
    const int saving =
        isOnOffer ? DataBalanceEquipment::GetUpMaxSavingPercent(offer.instanceId) : 0;
    // Without an offer the saving is 0, which stays under the limit and hides the button. A saving
    // of 14 hides it too, and 15 shows it.
    btnUpMax->SetActive(saving >= leastUpMaxSaving);
    textUpMax->SetText(Format("{0}\n<size=80%>{1}</size>",
                              Format(GetText("txt_upmax_now"), "5<sprite name=star_yellow>"),
                              Format(GetText("txt_save_percent"), saving)));
}

// A balance equal to the cost is enough. When it falls short nothing is taken, yet the popup still
// closes and the caller hears false.
void PopupBuyMoreBlueprint::OnBuy() {
    const bool isPaid = DataSaveResources::Ruby() >= offer.cost;
    if (isPaid) {
        DataSaveResources::Ruby.Add(-offer.cost);
        Events::Post(EventID::GRUpdate);
    }
    OnClickButtonExit();
    // Called through a copy, after the exit: the callback may set this popup up again, which
    // replaces the stored offer while the function is still running.
    if (const auto tell = offer.buyResuft) tell(isPaid);
}

void PopupBuyMoreBlueprint::OnClickUpMax() {
    // Asked again at the tap, since the button was last judged when the popup was set up.
    if (!DataBalanceEquipment::IsCanBuyUpMax(offer.instanceId)) return;
    BuyRealMoneyOffer([this] { DataBalanceEquipment::GrantUpMax(offer.instanceId); });
    OnClickButtonExit();
    if (const auto tell = offer.onUpMaxBought) tell();
}
