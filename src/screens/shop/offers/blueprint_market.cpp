/*
 * Rolls, checks, prices and hands out the packs of a market that renews itself on a timer. One id
 * says what a pack holds: below the first talent id it is an item or fuselage, one reserved id is
 * overdrive, and the rest are talents stored as an offset. Rolling, checking and delivering all
 * rely on that split, so a change to it must be made in each of them.
 */
#include "screens/shop/offers/blueprint_market.h"

#include <algorithm>

#include "data/balance/data_balance_features.h"
#include "data/balance/shop/shop_data_balance.h"
#include "data/data_common.h"
#include "data/data_gift_box.h"
#include "data/data_talents.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_talent.h"
#include "engine/core/random.h"
#include "screens/shop/offers/stored_offers.h"

using ShopDataBalance::firstTalentOfferId;
using ShopDataBalance::overdriveOfferId;

namespace {

using Packs = std::vector<BlueprintBundleData>;

// One draw from 0 to 100 picks the kind. A kind that the player lacks passes its share on.
constexpr float fuselageBelow = 10;
// The bounds are cumulative: a draw from 10 up to 30 means a talent, from 30 up to 50 overdrive,
// and from 50 an item.
constexpr float talentBelow = 30;
constexpr float overdriveBelow = 50;

constexpr int fewestBlueprints = 3;
constexpr int mostBlueprints = 9;
constexpr int bargainPercent = 21;

std::vector<int> OwnedTalents() {
    std::vector<int> ids;
    for (const DataTalent& talent : DataCommon::GetDataTalents()->AllTalents) {
        if (!talent.Locked && DataSaveTalent::TalentNumber(talent.ID) >= 0)
            ids.push_back(talent.ID);
    }
    return ids;
}

int PickFrom(const std::vector<int>& ids) { return gameRandom.Pick(ids); }

int RollId() {
    const float kind = gameRandom.Range(0.f, 100.f);
    if (kind < fuselageBelow) return PickFrom(DataSaveEquipments::DefaultSpaceshipDatas().Keys());
    // Without an owned talent, a draw of 25 falls through to the overdrive test, and from there to
    // the items if overdrive is locked.
    if (const auto talents = OwnedTalents(); kind < talentBelow && !talents.empty()) {
        return firstTalentOfferId + PickFrom(talents);
    }
    if (kind < overdriveBelow && DataBalanceFeatures::IsUnlockOverdrive()) return overdriveOfferId;
    return PickFrom(DataSaveEquipments::DefaultDatas().Keys());
}

BlueprintBundleData RollPack() {
    BlueprintBundleData pack{.id = RollId(), .number = 1, .stock = 1};
    if (pack.id < firstTalentOfferId) {
        // The upper bound is exclusive, hence the added 1: the number is 3 to 9. Talent and
        // overdrive packs keep their single charge.
        pack.number = gameRandom.Range(fewestBlueprints, mostBlueprints + 1);
    }
    const bool isBargain = gameRandom.Range(0, 100) < bargainPercent;
    // A bargain takes 90 to 99 percent off, any other pack 20 to 50.
    pack.saleOff = isBargain ? gameRandom.Range(90, 100) : gameRandom.Range(20, 51);
    return pack;
}

bool IsSound(const BlueprintBundleData& pack) {
    // The overdrive id is compared before the talent lookup, so it is not taken for a talent
    // offset.
    const bool isKnown =
        pack.id < firstTalentOfferId
            ? ItemCatalogue::Contains(pack.id)
            : pack.id == overdriveOfferId ||
                  DataCommon::GetDataTalents()->Find(pack.id - firstTalentOfferId) != nullptr;
    return isKnown && pack.number > 0 && pack.number <= mostBlueprints && pack.saleOff >= 0 &&
           pack.saleOff <= 100;
}

constexpr StoredOffers<BlueprintBundleData> stored{DataSaveShop::DataBlueprintBundles,
                                                   BlueprintMarket::numberPack, IsSound};

}  // namespace

int BlueprintBundleData::Price() const {
    return ShopDataBalance::GetBlueprintPrice(id, saleOff, number);
}

Gift BlueprintBundleData::Content() const {
    if (id == overdriveOfferId) return {GiftType::Overdrive, number};
    if (id >= firstTalentOfferId) return {GiftType::Talent, number, id - firstTalentOfferId};
    return ItemCatalogue::BlueprintGift(id, number);
}

namespace BlueprintMarket {

Packs GetBlueprintBundleDatas() { return stored.LoadOrRoll(RollPack); }

void ResetBuleprintDatas() { stored.Roll(RollPack); }

void CheckResetBlueprintDatas() {
    // The check also starts the new period, so a true answer must be followed by a roll here; the
    // next call would answer false.
    if (rotation.RenewIfDue()) ResetBuleprintDatas();
}

void Deliver(int index) {
    // Stock is not checked here, so the caller must do that before it takes payment.
    Packs packs = GetBlueprintBundleDatas();
    DataGiftBox::SaveGifts(packs.at(index).Content());
    --packs[index].stock;
    stored.Store(packs);
}

}  // namespace BlueprintMarket
