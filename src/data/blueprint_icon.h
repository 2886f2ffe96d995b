#pragma once

#include <string>

struct SpriteFrame;

/// The blueprint picture of each rarity.
namespace BlueprintIcon {

/// Of a fuselage or gear item; -1 for any other id.
int GetRarity(int instanceId);

/// An unknown rarity gets a general blueprint.
const SpriteFrame* GetSprite(int rarity);
const SpriteFrame* GetSpriteById(int instanceId);

/// The picture inside rich text.
std::string Tag(int rarity);
std::string TagById(int instanceId);

}  // namespace BlueprintIcon
