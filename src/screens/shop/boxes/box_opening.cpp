/*
 * Decides what a purchase of boxes yields, all of it within the constructor. Bonus sets are rolled
 * first and credited here; the blueprint rolls follow box by box and are credited by the roll
 * itself. Both go into one list in that order, and GiftsOfBoxes relies on it to cut out what the
 * first boxes hold. Changing the order, or crediting the rolls again, would break what is shown or
 * double what is given.
 */
#include "screens/shop/boxes/box_opening.h"

#include "data/balance/data_balance_features.h"
#include "data/balance/shop/data_balance_shop_boxes.h"
#include "data/data_gift_box.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_talent.h"
#include "engine/core/random.h"

namespace {

using namespace DataSaveEquipments;
using enum GiftType;

constexpr int rarityS = 3;
constexpr int talentIds = 8;

// The upper bound of Range is left out of the draw, hence the + 1: Between(1, 2) draws from 1 and
// 2.
int Between(int least, int most) { return gameRandom.Range(least, most + 1); }
// Draws 0 to 99, so Chance(5) holds for the five values 0 to 4.
bool Chance(int percent) { return gameRandom.Range(0, 100) < percent; }

Gift RaceGold(int least = 500, int most = 1000) {
    const int base = Between(least, most);
    // The factor is applied after the base is drawn and the fraction is cut off, so the defaults
    // run from 500 * 3 = 1500 to just under 1000 * 6.8 = 6800.
    return {Gold, static_cast<int>(base * gameRandom.Range(3.f, 6.8f))};
}

Gift General(int pool, int least, int most) {
    return {GiftType::GeneralBlueprint, Between(least, most), pool};
}

Gift TalentOrFuselageBlueprints() {
    std::vector<int> talents;
    for (int id = 0; id < talentIds; ++id) {
        if (DataSaveTalent::TalentNumber(id) >= 0) talents.push_back(id);
    }
    // Without a talent to pick from, the five percent fall to the blueprints as well, and Pick is
    // not given an empty list.
    if (Chance(5) && !talents.empty()) return {Talent, 1, gameRandom.Pick(talents)};
    return General(IDSpaceship, 1, 2);
}

/// Two to `most` blueprints of one of those items that the player owns.
std::optional<Gift> OwnedBlueprints(const Items& items, int most) {
    std::vector<int> ids = items.Keys();
    std::erase_if(ids, std::not_fn(IsOwned));
    // Tells the caller to put in a substitute, as a new player may own nothing of the kind.
    if (ids.empty()) return std::nullopt;
    const int id = gameRandom.Pick(ids);
    return ItemCatalogue::BlueprintGift(id, Between(2, most));
}

// One gift for a normal box, twelve for a race set. Each failed chance is replaced by gold, and
// missing items by other gifts, so the number stays the same.
std::vector<Gift> BonusSet(TypeBoxEquipment type) {
    if (type == TypeBoxEquipment::Normal) return {{Gold, Between(350, 800)}};
    const auto gear = OwnedBlueprints(DefaultDatas(), 4);
    const auto fuselage = OwnedBlueprints(DefaultSpaceshipDatas(), 3);
    return {
        RaceGold(800, 1500),
        {Ruby, Between(30, 80)},
        General(IDMainGun, 2, 4),
        General(Chance(50) ? IDCannon : IDDrone, 2, 4),
        DataBalanceFeatures::IsUnlockOverdrive() && Chance(15) ? Gift{Overdrive, 1} : RaceGold(),
        Chance(10) ? Gift{Key, 1, 0} : RaceGold(),
        TalentOrFuselageBlueprints(),
        gear ? *gear : General(IDMainGun, 2, 3),
        Chance(5) ? Gift{Key, 1, 1} : RaceGold(),
        fuselage ? *fuselage : RaceGold(),
        {XP, Between(150, 400)},
        Chance(3) ? Gift{Ruby, 200} : RaceGold(400, 1200),
    };
}

}  // namespace

int BoxOpening::GetNumberOfGifts(TypeBoxEquipment type) {
    return type == TypeBoxEquipment::Normal ? 4 : 6;
}

BoxOpening::BoxOpening(TypeBoxEquipment type, int openCount)
    : typeBox(type),
      boxCount(type == TypeBoxEquipment::RaceX10 ? boxesOfTenfold : std::max(openCount, 1)),
      wishingProbability(type == TypeBoxEquipment::Normal
                             ? DataBalanceShopBoxes::WishingProbabilityRace
                             : DataBalanceShopBoxes::WishingProbabilityLegendary) {
    // A tenfold purchase gets one bonus set for its ten boxes, while a bulk opening of 5 gets
    // five.
    const int bonusSets = type == TypeBoxEquipment::RaceX10 ? 1 : boxCount;
    for (int set = 0; set < bonusSets; ++set) {
        for (const Gift& gift : BonusSet(type)) {
            DataGiftBox::SaveGifts(gift);
            listAllGifts.push_back(gift);
        }
    }
    // Marks where the rolls begin, so it must be taken before the first RollBox.
    bonusCount = listAllGifts.size();
    for (int box = 1; box <= boxCount; ++box) RollBox(box == boxCount);
}

std::span<const Gift> BoxOpening::GiftsOfBoxes(int boxes) const {
    // Three of ten race boxes give 12 bonus gifts and 3 * 6 rolls, the first 30 of 72. The clamp
    // keeps the span inside the list.
    const size_t rolls = static_cast<size_t>(std::clamp(boxes, 0, boxCount)) *
                         static_cast<size_t>(GetNumberOfGifts(typeBox));
    return std::span(listAllGifts).first(bonusCount + rolls);
}

// Each roll credits its blueprints.
void BoxOpening::RollBox(bool isLastBox) {
    for (int roll = 0; roll < GetNumberOfGifts(typeBox); ++roll) {
        // Tested anew for each roll: if 54 rolls brought no S, forcing starts with the 55th and
        // ends as soon as an S has come.
        const bool forceS = typeBox == TypeBoxEquipment::RaceX10 && isLastBox && !isHasSEquipment;
        const Gift gift = DataBalanceShopBoxes::GetRandomGifts(typeBox, wishingProbability, forceS);
        isHasSEquipment |= gift.rarity == rarityS;
        listAllGifts.push_back(gift);
    }
}
