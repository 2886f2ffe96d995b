#pragma once

#include <string>

/// The blueprint picture of each rarity.
namespace BlueprintIcon {

/// Of a fuselage or gear item; -1 for any other id.
int GetRarity(int instanceId);

/// The picture inside rich text.
std::string Tag(int rarity);
std::string TagById(int instanceId);

}  // namespace BlueprintIcon
