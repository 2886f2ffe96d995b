#include "data/real_money_offer.h"

#include "data/save/data_save_shop.h"

void BuyRealMoneyOffer(const std::function<void()>& grant) {
    DataSaveShop::IsPurchasedAnyIAP.Set(true);
    DataSaveShop::IsPaidUser.Set(true);
    grant();
}
