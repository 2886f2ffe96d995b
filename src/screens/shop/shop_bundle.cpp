/*
 * Draws one shop card from the texts and sprites its owner hands over, and passes taps back
 * through onClick. Setup puts the card into its buyable state and SetSoldOut turns it into a
 * bought one. ShopBundleSale adds a frame, a rarity letter and a blueprint stack, filled by a
 * separate call to SetFrame.
 */
#include "screens/shop/shop_bundle.h"

#include "app/language/language_manager.h"
#include "data/blueprint_icon.h"
#include "data/data_common.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ShopBundle, ShopBundleSale);

std::string RubyText(int rubies) { return Format("{0:N0}<sprite name=ruby_icon>", rubies); }

std::string DiscountText(float percent) {
    return Format("{0}% {1}", percent,
                  Utf8::ToLower(language::LanguageManager::GetText("txt_sale_off")));
}

void ShopBundle::Describe(Fields& fields) {
    fields("textBundleNumber", textBundleNumber);
    fields("textBundlePrice", textBundlePrice)("textStatus", textStatus)("status", status);
    fields("bundle", bundle)("face", face)("redDotFree", redDotFree);
    fields("OnClickBuy", &ShopBundle::OnClickBuy);
}

// Undoes what SetSoldOut changes (grey, red dot and price), so one card can be filled again and
// again. It leaves onClick alone, and a red dot has to be asked for after this call, which hides
// it.
void ShopBundle::Setup(int id, const Look& look) {
    idBundle = id;
    node->name = Format("Card {0}", id);  // so that a script can tap it
    bundle->SetSprite(look.sprite);
    textBundleNumber->SetText(look.number);
    UpdatePrice(look.price);
    textStatus->SetText(look.status);
    status->SetActive(!look.status.empty());
    SetRedDotFree(false);
    SetButtonState(true);
}

void ShopBundle::SetRedDotFree(bool isShow) { redDotFree->SetActive(isShow); }

// The price text is overwritten and not kept, so only another Setup brings the price back.
void ShopBundle::SetSoldOut() {
    SetButtonState(false);
    SetRedDotFree(false);
    UpdatePrice(language::LanguageManager::GetText("txt_bought"));
}

// Changes the look only: 1 is grey and 0 is full colour. Whoever handles onClick has to turn down
// a tap on a sold card.
void ShopBundle::SetButtonState(bool isActive) { face->grey = isActive ? 0 : 1; }

void ShopBundle::UpdatePrice(std::string text) { textBundlePrice->SetText(std::move(text)); }

void ShopBundle::OnClickBuy() {
    if (const auto action = onClick) action(*this);  // a copy: buying may set the card up anew
}

void ShopBundleSale::Describe(Fields& fields) {
    ShopBundle::Describe(fields);
    fields("frame", frame)("rarity", rarity)("blueprintStack", blueprintStack);
}

// A blueprint gets the letter and the stack, an unlock gets the letter alone, and other gifts get
// neither. The null sprites matter on a reused card, where the previous gift's pictures would
// otherwise stay.
void ShopBundleSale::SetFrame(const Gift& gift) {
    const bool isItem = gift.IsBlueprint() || gift.IsUnlock();
    frame->SetSprite(DataCommon::GetGiftBorderSprite(gift));
    rarity->SetSprite(isItem ? SpriteAt(DataCommon::Instance()->allRarityChar, gift.rarity)
                             : nullptr);
    blueprintStack->SetSprite(gift.IsBlueprint() ? BlueprintIcon::GetSpriteById(gift.id) : nullptr);
}
