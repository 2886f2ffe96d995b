/*
 * Fills a popup with one talent's art, texts, charge count and price, then buys one charge a tap
 * through TalentShop. Setup has to run before a tap is handled, since it stores the talent and the
 * callback that OnClickBuy uses.
 */
#include "screens/flow/menu/stage/popup_buy_talent.h"

#include "data/balance/run/data_balance_talent.h"
#include "data/data_talents.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/flow/menu/stage/talent_shop.h"
#include "screens/shop/popup_not_enough_resources.h"

REGISTER_COMPONENT(PopupBuyTalent);

void PopupBuyTalent::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("border", border)("icon", icon)("textName", textName)("textNumber", textNumber);
    fields("textBuyPrice", textBuyPrice)("textTalentInfo", textTalentInfo);
    fields("popupNoRuby", popupNoRuby)("OnClickBuy", &PopupBuyTalent::OnClickBuy);
}

void PopupBuyTalent::Setup(const DataTalent& talent, std::function<void()> onBought) {
    // Only the address is kept, so the talent must outlive the popup's use of it.
    dataTalent = &talent;
    onChange = std::move(onBought);
    Show();
    border->SetSprite(TalentShop::Border(talent));
    icon->SetSprite(talent.Icon);
    textName->SetText(DataBalanceTalent::GetTalentName(talent.ID));
    textTalentInfo->SetText(DataBalanceTalent::GetTalentInfo(talent.ID));
    textNumber->SetText(TalentShop::NumberText(talent));
    textBuyPrice->SetText(TalentShop::PriceText(talent));
}

void PopupBuyTalent::OnClickBuy() {
    if (!TalentShop::TryBuy(*dataTalent)) return popupNoRuby->Show();
    // The price depends on the talent alone, so only the count is set again after a purchase.
    textNumber->SetText(TalentShop::NumberText(*dataTalent));
    onChange();
}
