/*
 * Decides which picture and which rarity a reward is shown with. The tables sit in the one
 * DataCommon object that Instance() picks, and the static look-ups read them through it. A gift is
 * first sorted into item or non-item: items get their rarity from the catalogues and their icon
 * from art named by id, while other kinds go through a switch to a table or to the map by type.
 * The border look-up joins both rarity functions.
 */
#include "data/data_common.h"

#include "data/balance/lookup.h"
#include "data/data_talents.h"
#include "data/save/data_save_equipments.h"
#include "engine/resources/resources.h"
#include "engine/text/utf8.h"

REGISTER_COMPONENT(DataCommon);

namespace {

constexpr const char* pathDataTalents = "Datas/Talents/Data Talents";

// Covers the four kinds whose id is a catalogue id, so both the catalogues and ItemIcon can be
// asked with it.
bool IsItem(const Gift& gift) { return gift.IsBlueprint() || gift.IsUnlock(); }

bool IsCurrency(GiftType type) {
    using enum GiftType;
    return type == Ruby || type == Gold || type == XP || type == ArenaMedal;
}

const SpriteFrame* IconOfKind(GiftType type) {
    const auto& icons = DataCommon::Instance()->allGiftSprites;
    // The key is tested first because std::map::at throws for a missing one.
    return icons.contains(type) ? icons.at(type) : nullptr;
}

}  // namespace

void DataCommon::Describe(Fields& fields) {
    fields("allBoxSprites", allBoxSprites)("allGiftSprites", allGiftSprites);
    fields("allSpriteEquipments", allSpriteEquipments)("allShopBoxes", allShopBoxes);
    fields("allTalents", allTalents)("allTypeSpriteStar", allTypeSpriteStar);
    fields("allRarityChar", allRarityChar)("allFrameSprites", allFrameSprites);
    fields("dataAvatars", dataAvatars)("dataFrames", dataFrames);
}

Ref<DataCommon> DataCommon::Instance() {
    const Ref<DataCommon> placed = Existing();
    return placed ? placed : Resources::Template("Datas/DataCommon")->Get<DataCommon>();
}

const DataTalents* DataCommon::GetDataTalents() {
    return Resources::Load<DataTalents>(pathDataTalents);
}

int DataCommon::GetGiftRarity(const Gift& gift) {
    if (gift.type == GiftType::Talent) return GetTalentRarity(gift.id);
    if (!IsItem(gift)) return gift.rarity;
    // An item that is not gear must be a fuselage here, as IsItem has let only four kinds through.
    // Each group has its own catalogue.
    const bool isGear =
        gift.type == GiftType::Equipment || gift.type == GiftType::BlueprintEquipment;
    const auto& catalogue =
        isGear ? DataSaveEquipments::DefaultDatas() : DataSaveEquipments::DefaultSpaceshipDatas();
    const Equipment* item = catalogue.Find(gift.id);
    // The catalogue overrides the gift's own rarity, which serves only for an id that is not
    // listed.
    return item ? item->rarity : gift.rarity;
}

int DataCommon::GetStandardGiftRarity(const Gift& gift) {
    switch (gift.type) {
        case GiftType::Gold:
        case GiftType::XP: return 1;
        case GiftType::Ruby:
        case GiftType::ArenaMedal:
        case GiftType::Overdrive: return 2;
        case GiftType::GeneralBlueprint:
        case GiftType::RandomGift:
        case GiftType::RandomBlueprint: return 4;
        case GiftType::Talent: return GetTalentRarity(gift.id);
        // A key's id doubles as its rarity, so key 0 takes border 0 and key 1 takes border 1.
        case GiftType::Key: return gift.id;
        default: return 0;
    }
}

int DataCommon::GetTalentRarity(int id) {
    const DataTalents* talents = GetDataTalents();
    const DataTalent* talent = talents ? talents->Find(id) : nullptr;
    // A missing asset or an unlisted id counts as class A, which is 2 when C is 0.
    return static_cast<int>(talent ? talent->Class : ItemClass::A);
}

const SpriteFrame* DataCommon::GetGiftIconSprite(const Gift& gift) {
    if (IsItem(gift)) return DataSpaceship::ItemIcon(gift.id);
    const Ref<DataCommon> tables = Instance();
    switch (gift.type) {
        case GiftType::Talent: return SpriteAt(tables->allTalents, gift.id);
        case GiftType::Key: return SpriteAt(tables->allShopBoxes, gift.id);
        case GiftType::Frame: return SpriteAt(tables->allFrameSprites, gift.id);
        case GiftType::GeneralBlueprint:
            // The id is the kind times 1000, so 2000 / 1000 picks entry 2, the cannon's.
            return SpriteAt(tables->allSpriteEquipments->allBlueprintSprites, gift.id / idsPerKind);
        default: return IconOfKind(gift.type);
    }
}

const SpriteFrame* DataCommon::GetGiftBorderSprite(const Gift& gift) {
    const SpriteTable& boxes = Instance()->allBoxSprites;
    // An empty table has no entry to clamp a rarity to.
    if (boxes.empty()) return nullptr;
    return ClampedAt(boxes, IsItem(gift) ? GetGiftRarity(gift) : GetStandardGiftRarity(gift));
}

const SpriteFrame* DataCommon::GetGiftSprite(GiftType giftType) {
    return IsCurrency(giftType) ? IconOfKind(giftType) : nullptr;
}

const SpriteFrame* DataCommon::GetBoxSprite(GiftType giftType) {
    // Gold takes card 1, the other currencies 2 and the rest 3. XP therefore gets 2 here, but 1
    // from GetStandardGiftRarity.
    const int rarity = giftType == GiftType::Gold ? 1 : IsCurrency(giftType) ? 2 : 3;
    return SpriteAt(Instance()->allBoxSprites, rarity);
}

const SpriteFrame* DataCommon::GetCountryFlagSprite(std::string_view region) {
    // Art names are in lower case, so "FR" becomes "common/flags/fr".
    return SpriteFrame::Find("common/flags/" + Utf8::ToLower(region));
}
