/*
 * Holds the sale rules for the kinds of timed pack behind one interface. Combos go by stage and
 * ask the balance and save code directly, while fuselages and equipment share `ItemPacks`, which
 * gets a table and two functions. The public `OnSale` and `Buy` build on the private `AllIds` and
 * `Grant` of each kind.
 */
#include "screens/shop/packs/timed_packs.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/data_gift_box.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_shop.h"
#include "engine/scene/game_time.h"

using namespace DataBalanceShopBoxes;

namespace {

constexpr double doubleTapSeconds = 0.6;
// Shared by all kinds, so a purchase of one also holds back the next tap on another. Empty until
// the first purchase, which is therefore never held back.
std::optional<double> lastPurchaseTime;

class ComboPacks : public TimedPacks {
    std::vector<int> AllIds() const override {
        return {AllComboStages.begin(), AllComboStages.end()};
    }
    bool IsOnSale(int stage) const override { return IsAvailableSaleComboPack(stage); }
    void Grant(int stage) const override { GrantComboPack(stage); }

    std::optional<PackOffer> Find(int stage) const override {
        // A combo has an offer only while it is on sale, unlike the packs of `ItemPacks`.
        if (!IsOnSale(stage)) return std::nullopt;
        // The discount is not given, so it stays at 0 for combos.
        return PackOffer{GetComboGifts(stage), double(DataSaveShop::ComboDuration(stage))};
    }

    double SecondsOnSale(int stage) const override {
        return DataSaveShop::GetSaleComboBundleTime(stage);
    }
};

/// An item and some of its blueprints, from a fixed table.
class ItemPacks : public TimedPacks {
public:
    // Keeps a view of the table and not a copy, so the table must outlive this object.
    ItemPacks(std::span<const EquipmentBunbdle> table, bool (*isOnSale)(int),
              double (*secondsOnSale)(int))
        : table(table), isOnSale(isOnSale), secondsOnSale(secondsOnSale) {}

private:
    bool IsOnSale(int id) const override { return isOnSale(id); }
    double SecondsOnSale(int id) const override { return secondsOnSale(id); }

    std::vector<int> AllIds() const override {
        std::vector<int> ids;
        for (const auto& pack : table) ids.push_back(pack.idBundle);
        return ids;
    }

    std::optional<PackOffer> Find(int id) const override {
        // Looks only in the table, so a pack whose sale is over still has an offer; `IsOnSale` has
        // to be asked separately.
        const auto pack = std::ranges::find(table, id, &EquipmentBunbdle::idBundle);
        if (pack == table.end()) return std::nullopt;
        return PackOffer{pack->allGifts, pack->duration, pack->discount};
    }

    void Grant(int id) const override {
        const auto offer = Find(id);
        if (offer)
            BuyRealMoneyOffer([&] { std::ranges::for_each(offer->gifts, DataGiftBox::SaveGifts); });
    }

    std::span<const EquipmentBunbdle> table;
    bool (*isOnSale)(int);
    double (*secondsOnSale)(int);
};

}  // namespace

const TimedPacks& TimedPacks::Combos() {
    // The one object of this kind. `StartPackTrial` compares its address to tell combos apart, so
    // a second instance would not be recognised.
    static const ComboPacks packs;
    return packs;
}

const TimedPacks& TimedPacks::Fuselages() {
    static const ItemPacks packs(AllFuselageBundles(), IsAvailableSaleFuselagePack,
                                 DataSaveShop::GetSaleFuselageBundleTime);
    return packs;
}

const TimedPacks& TimedPacks::Equipments() {
    static const ItemPacks packs(AllEquipmentBundles(), IsAvailableSaleEquipmentPack,
                                 DataSaveShop::GetSaleEquipmentBundleTime);
    return packs;
}

std::vector<int> TimedPacks::OnSale() const {
    std::vector<int> ids = AllIds();
    // Keeps the order of `AllIds`, which is also the order of the cards on a shelf.
    std::erase_if(ids, [this](int id) { return !IsOnSale(id); });
    return ids;
}

bool TimedPacks::Buy(int id) const {
    // After a purchase at 10.0, a tap at 10.4 is refused and one at 10.7 is accepted. A refused
    // tap does not move the saved time, so repeated tapping does not lengthen the wait.
    if (lastPurchaseTime && Time::PreciseRealNow() - *lastPurchaseTime < doubleTapSeconds)
        return false;
    lastPurchaseTime = Time::PreciseRealNow();
    Grant(id);
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects,
                                   AllClipName::Sfx_MissionComplete);
    return true;
}
