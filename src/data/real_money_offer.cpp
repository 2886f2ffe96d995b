/*
 * Marks the player as paying and then runs the offer's grant.
 */
#include "data/real_money_offer.h"

#include "data/balance/shop/shop_data_balance.h"
#include "data/data_gift_box.h"
#include "data/save/data_save_shop.h"

void BuyRealMoneyOffer(const std::function<void()>& grant) {
    DataSaveShop::IsPurchasedAnyIAP.Set(true);
    DataSaveShop::IsPaidUser.Set(true);
    grant();
}

int BuyRubyPack(int pack) {
    // Read before the grant sets the flag. A pack of 100 credits 200 the first time and 100
    // afterwards.
    const bool isFirst = !DataSaveShop::IsFirstTimeBuyRuby();
    const int rubies = ShopDataBalance::RubyBundleValues.at(pack) * (isFirst ? 2 : 1);
    BuyRealMoneyOffer([rubies] {
        DataSaveShop::IsFirstTimeBuyRuby.Set(true);
        DataGiftBox::SaveGifts({GiftType::Ruby, rubies});
    });
    return rubies;
}
