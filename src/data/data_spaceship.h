#pragma once

#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/resources/asset.h"

using SpriteTable = std::vector<const SpriteFrame*>;

/// Null outside the table.
inline const SpriteFrame* SpriteAt(const SpriteTable& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : nullptr;
}

/// The pictures that item cards are made of.
class DataSpaceship : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The art "ships/icon-N" for fuselage N and "gear/ID" for a gear item; null when not drawn.
    static const SpriteFrame* ItemIcon(int instanceId);
    /// The art "ships/skill-N".
    static const SpriteFrame* SkillIcon(int idFuselage);

    // By `TypeEquipment`: its badge, and its general blueprint.
    SpriteTable allTypeSprites;
    SpriteTable allBlueprintSprites;
    // By rarity: the card, the letter and the blueprint.
    SpriteTable allRankSprites;
    SpriteTable allRaritySprites;
    SpriteTable allBlueprintRaritySprites;
};
