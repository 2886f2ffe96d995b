#include "data/blueprint_icon.h"

#include "data/data_common.h"
#include "data/save/data_save_equipments.h"

namespace BlueprintIcon {

int GetRarity(int instanceId) {
    const Equipment* item = DataSaveEquipments::FindDefault(instanceId);
    return item ? item->rarity : -1;
}

const SpriteFrame* GetSprite(int rarity) {
    const DataSpaceship& art = *DataCommon::Instance()->allSpriteEquipments;
    const SpriteFrame* sprite = SpriteAt(art.allBlueprintRaritySprites, rarity);
    return sprite ? sprite : SpriteAt(art.allBlueprintSprites, 1);
}

const SpriteFrame* GetSpriteById(int instanceId) { return GetSprite(GetRarity(instanceId)); }

std::string Tag(int rarity) {
    constexpr std::array suffixes{"_c", "_b", "_a", "_s", "_ss"};
    const bool isKnown = rarity >= 0 && rarity < std::ssize(suffixes);
    return Format("<sprite name=blueprint_icon{0}>", isKnown ? suffixes[rarity] : "");
}

std::string TagById(int instanceId) { return Tag(GetRarity(instanceId)); }

}  // namespace BlueprintIcon
