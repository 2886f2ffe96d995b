/*
 * Fills the card of a one-time pack from its number and passes taps on the buy button to `onBuy`.
 * The number serves as the entry in the sale tables and also picks the pictures and the name. The
 * owner calls `Setup` and sets `onBuy`; without an action, a tap does nothing.
 */
#include "screens/shop/packs/zone_sale_bundle.h"

#include "app/language/language_manager.h"
#include "data/balance/shop/shop_data_balance.h"
#include "engine/core/format.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/shop/packs/zone_packs.h"

REGISTER_COMPONENT(ZoneSaleBundle);

using language::LanguageManager::GetText;

void ZoneSaleBundle::Describe(Fields& fields) {
    fields("sky", sky)("world", world)("treasure", treasure);
    fields("textName", textName)("textSalePrice", textSalePrice);
    fields("textGold", textGold)("textRuby", textRuby);
    fields("OnClickBuy", &ZoneSaleBundle::OnClickBuy);
}

void ZoneSaleBundle::Setup(int pack) {
    // Chapters count from 1 and packs from 0: pack 3 shows the sky and world of chapter 4, but its
    // own treasure 3 and the number 3 in its name.
    const int chapter = pack + 1;
    sky->SetSprite(SpriteFrame::Find(Format("home/chapters/{0}/sky", chapter)));
    world->SetSprite(SpriteFrame::Find(Format("home/chapters/{0}/world", chapter)));
    treasure->SetSprite(SpriteFrame::Find(Format("shop/treasures/pack-{0}", pack)));

    textName->SetText(pack == ZonePacks::starter
                          ? GetText("txt_starter_pack")
                          : Format("{0} {1}", GetText("txt_zone_pack"), pack));
    textSalePrice->SetText(Format("-{0}%", ShopDataBalance::AllSaleBundleDiscounts.at(pack)));
    // Relies on the order in `GiftsOf`, rubies first; a swap there would swap the two labels.
    const auto [ruby, gold] = ZonePacks::GiftsOf(pack);
    textRuby->SetText(Format("{0:N0}", ruby.number));
    textGold->SetText(Format("{0:N0}", gold.number));
}

void ZoneSaleBundle::OnClickBuy() {
    // A copy, so that the action can replace `onBuy` while it runs.
    if (const auto action = onBuy) action();
}
