/*
 * Names the art of items and skills by id and lists the asset's picture tables for loading.
 */
#include "data/data_spaceship.h"

#include "data/equipment.h"
#include "engine/core/format.h"

REGISTER_ASSET(DataSpaceship);

void DataSpaceship::Describe(Fields& fields) {
    fields("allTypeSprites", allTypeSprites)("allBlueprintSprites", allBlueprintSprites);
    fields("allRankSprites", allRankSprites)("allRaritySprites", allRaritySprites);
    fields("allBlueprintRaritySprites", allBlueprintRaritySprites);
}

const SpriteFrame* DataSpaceship::ItemIcon(int instanceId) {
    const bool isFuselage = KindOfItem(instanceId) == TypeEquipment::Fuselage;
    // Id 3 is of kind 0 and gives "ships/icon-3", while 2002 is of kind 2 and gives "gear/2002".
    return SpriteFrame::Find(Format(isFuselage ? "ships/icon-{0}" : "gear/{0}", instanceId));
}

const SpriteFrame* DataSpaceship::SkillIcon(int idFuselage) {
    return SpriteFrame::Find(Format("ships/skill-{0}", idFuselage));
}
