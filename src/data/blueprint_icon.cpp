/*
 * Finds the blueprint icon for a rarity or an item, either as a sprite or as a tag for use in
 * text. The forms that take an id look up the rarity first, and an unknown item becomes -1, which
 * leads to a general icon.
 */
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
    // Stands in when there is no sprite for the rarity.
    return sprite ? sprite : SpriteAt(art.allBlueprintSprites, 1);
}

const SpriteFrame* GetSpriteById(int instanceId) { return GetSprite(GetRarity(instanceId)); }

std::string Tag(int rarity) {
    constexpr std::array TmpNames{"blueprint_icon_c", "blueprint_icon_b", "blueprint_icon_a",
                                  "blueprint_icon_s", "blueprint_icon_ss"};
    // Checked before indexing: 3 gives "blueprint_icon_s", while -1 or 5 gives the plain name.
    const bool isKnown = rarity >= 0 && rarity < std::ssize(TmpNames);
    return Format("<sprite name={0}>", isKnown ? TmpNames[rarity] : "blueprint_icon");
}

std::string TagById(int instanceId) { return Tag(GetRarity(instanceId)); }

}  // namespace BlueprintIcon
