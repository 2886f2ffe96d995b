/*
 * Draws one talent card from the talent's data, its saved charges and whether it has the focus;
 * the talent pointer must be set before the first Refresh.
 */
#include "screens/flow/menu/stage/item_talent.h"

#include "data/balance/run/data_balance_talent.h"
#include "data/data_talents.h"
#include "data/save/data_save_talent.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/flow/menu/stage/talent_shop.h"

REGISTER_COMPONENT(ItemTalent);

void ItemTalent::Describe(Fields& fields) {
    fields("border", border)("icon", icon)("textName", textName)("textInfo", textInfo);
    fields("textNumber", textNumber)("textTime", textTime)("textPrice", textPrice);
    fields("textBuyPrice", textBuyPrice)("btnBuy", btnBuy)("objSelected", objSelected);
    fields("OnClick", &ItemTalent::OnClick)("OnClickBuy", &ItemTalent::OnClickBuy);
    fields("OnClickInfo", &ItemTalent::OnClickInfo);
}

void ItemTalent::Refresh(bool isFocused) {
    const bool isEmpty = DataSaveTalent::TalentNumber(talent->ID) <= 0;
    border->SetSprite(TalentShop::Border(*talent));
    icon->SetSprite(talent->Icon);
    textName->SetText(DataBalanceTalent::GetTalentName(talent->ID));
    textInfo->SetText(DataBalanceTalent::GetTalentInfo(talent->ID));
    textNumber->SetText(TalentShop::NumberText(*talent));
    // An empty card out of focus shows just its price. With the focus it swaps that for the number
    // and the buy button. A card with charges shows the number either way.
    textNumber->node->Parent()->SetActive(!isEmpty || isFocused);
    textPrice->SetText(TalentShop::PriceText(*talent));
    textPrice->node->SetActive(isEmpty && !isFocused);
    textBuyPrice->SetText(TalentShop::PriceText(*talent));
    btnBuy->SetActive(isEmpty && isFocused);
    // The mark follows the saved talent, not the focus, so a card whose talent was just released
    // stays large but loses the mark.
    objSelected->SetActive(DataSaveTalent::CurrentTalentID() == talent->ID);
    node->SetLocalScale(isFocused ? 1.2f : 0.9f);
}
