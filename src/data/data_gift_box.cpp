/*
 * Turns a reward into the look of its card and into saved progress. Grant takes a whole list: it
 * replaces the random kinds with real gifts, then hands each one to SaveGifts, which chooses the
 * saved value by kind. Items and blueprints go on to ItemCatalogue, which tells fuselages from
 * gear by id. Progress path rewards enter separately, because their items are only opened for
 * unlocking.
 */
#include "data/data_gift_box.h"

#include "app/events.h"
#include "app/my_library.h"
#include "data/balance/shop/data_balance_shop_boxes.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_overdrive.h"
#include "data/save/data_save_profile.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_talent.h"

namespace {

void AddCurrency(const Saved<int>& currency, int amount) {
    currency.Add(amount);
    // Posted after the amount is saved, so a listener that reads the balance finds the new one.
    Events::Post(EventID::GRUpdate);
}

void AddTalentCharges(int talentId, int charges) {
    // Without the floor at 0, granting 3 charges of a talent never owned would store 2.
    const int owned = std::max(DataSaveTalent::TalentNumber(talentId), 0);  // -1: never owned
    DataSaveTalent::TalentNumber.Set(talentId, SaturatedSum(owned, charges));
}

void UnlockFrame(int frameId) {
    // An empty date means still locked. A frame granted again keeps its first date.
    if (DataSaveProfile::FrameDateUnlocked(frameId).empty()) {
        DataSaveProfile::FrameDateUnlocked.Set(frameId, MyLibrary::NowText());
    }
}

// Wraps an ordinary gift in a list of one, so that Grant can append every result in the same way.
std::vector<Gift> Unwrapped(const Gift& gift) {
    using namespace DataBalanceShopBoxes;
    if (gift.type == GiftType::RandomGift) return GetRandomBoxGifts(gift.number);
    if (gift.type == GiftType::RandomBlueprint) return GetRandomBlueprintGifts(gift.number);
    return {gift};
}

}  // namespace

DataGiftBox DataGiftBox::GetDataGift(const Gift& gift) {
    // Blueprints become cards even if the gift does not ask for it. The status stays empty.
    return {.type = gift.type,
            .number = gift.number,
            .id = gift.id,
            .isCard = gift.isCard || gift.IsBlueprint(),
            .spriteBox = DataCommon::GetGiftBorderSprite(gift),
            .spriteIcon = DataCommon::GetGiftIconSprite(gift)};
}

void DataGiftBox::SaveGifts(const Gift& gift) {
    switch (gift.type) {
        case GiftType::Ruby: return AddCurrency(DataSaveResources::Ruby, gift.number);
        case GiftType::Gold: return AddCurrency(DataSaveResources::Gold, gift.number);
        case GiftType::ArenaMedal: return AddCurrency(DataSaveResources::ArenaMedal, gift.number);
        case GiftType::XP: return DataSaveProgressPath::XP.Add(gift.number);
        case GiftType::BlueprintEquipment:
        case GiftType::BlueprintSpaceship:
            return ItemCatalogue::AddBlueprints(gift.id, gift.number);
        case GiftType::Equipment:
        case GiftType::Spaceship: return ItemCatalogue::Unlock(gift.id);
        case GiftType::Talent: return AddTalentCharges(gift.id, gift.number);
        case GiftType::Key:
            return (gift.id == 0 ? DataSaveShop::Key0 : DataSaveShop::Key1).Add(gift.number);
        case GiftType::Overdrive: return DataSaveOverdrive::OverdriveNumber.Add(gift.number);
        case GiftType::GeneralBlueprint:
            return DataSaveEquipments::GeneralBlueprint.Add(gift.id, gift.number);
        case GiftType::Frame: return UnlockFrame(gift.id);
        // Grant has replaced these two before it gets here. With every kind listed and no default,
        // a compiler can warn about a new GiftType that has no case.
        case GiftType::RandomGift:
        case GiftType::RandomBlueprint: return;
    }
}

std::vector<Gift> DataGiftBox::Grant(std::span<const Gift> gifts) {
    std::vector<Gift> granted;
    // Everything is unwrapped before anything is saved, so no random gift is drawn from a
    // half-credited state, and the list returned is the very list that was credited.
    for (const Gift& gift : gifts) std::ranges::copy(Unwrapped(gift), std::back_inserter(granted));
    for (const Gift& gift : granted) SaveGifts(gift);
    return granted;
}

void DataGiftBox::SaveProgressPathGifts(const Gift& gift) {
    gift.IsUnlock() ? ItemCatalogue::AllowUnlock(gift.id) : SaveGifts(gift);
}
