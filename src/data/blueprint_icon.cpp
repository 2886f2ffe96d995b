#include "data/blueprint_icon.h"

#include "data/save/data_save_equipments.h"

namespace BlueprintIcon {

int GetRarity(int instanceId) {
    const Equipment* item = DataSaveEquipments::FindDefault(instanceId);
    return item ? item->rarity : -1;
}

std::string Tag(int rarity) {
    constexpr std::array suffixes{"_c", "_b", "_a", "_s", "_ss"};
    const bool isKnown = rarity >= 0 && rarity < std::ssize(suffixes);
    return Format("<sprite name=blueprint_icon{0}>", isKnown ? suffixes[rarity] : "");
}

std::string TagById(int instanceId) { return Tag(GetRarity(instanceId)); }

}  // namespace BlueprintIcon
