/*
 * Decides which one-time packs are on offer, what they contain and how a purchase is recorded.
 * Pack 0 is the starter and pack n belongs to zone n - 1, so the save flags sit one below the
 * entries of the sale tables.
 */
#include "screens/shop/packs/zone_packs.h"

#include <algorithm>

#include "data/balance/data_balance_play.h"
#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/balance/shop/shop_data_balance.h"
#include "data/data_gift_box.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"

namespace ZonePacks {

using namespace ShopDataBalance;

std::vector<int> OnOffer() {
    std::vector<int> packs;
    if (DataBalanceShopBoxes::IsCanUnlockStarterPack()) packs.push_back(starter);
    // With 10 stages to a chapter, a target of 25 gives 2 zones and so packs 1 and 2. The cap
    // leaves out the starter's entry, so `zone + 1` stays inside the table.
    const int zones = std::min<int>(DataSavePlay::StageTarget() / DataBalancePlay::stagesPerChapter,
                                    AllSaleBundleGoldValues.size() - 1);
    for (int zone = 0; zone < zones; ++zone) {
        if (!DataSaveShop::IsBuyZoneSaleBundle(zone)) packs.push_back(zone + 1);
    }
    return packs;
}

std::array<Gift, 2> GiftsOf(int pack) {
    return {Gift{GiftType::Ruby, AllSaleBundleRubyValues.at(pack)},
            Gift{GiftType::Gold, AllSaleBundleGoldValues.at(pack)}};
}

bool Buy(int pack) {
    // Checked against the current offer, so a pack already marked as bought is turned down.
    if (std::ranges::count(OnOffer(), pack) == 0) return false;
    BuyRealMoneyOffer([pack] {
        if (pack == starter) {
            DataSaveShop::IsBuyStarterPack.Set(true);
        } else {
            DataSaveShop::IsBuyZoneSaleBundle.Set(pack - 1, true);
        }
        for (const Gift& gift : GiftsOf(pack)) DataGiftBox::SaveGifts(gift);
    });
    return true;
}

}  // namespace ZonePacks
