#pragma once

#include <string>

/// Where an item's template and data lie. They are numbered from 1 within the item's kind.
namespace ResourcePaths {

/// "Datas/Player/Fuselage/Fuselage 1" for id 0.
std::string Fuselage(int id);
/// "Skeletons/Ships/Ship 1" for id 0: its figure alone, for the menus.
std::string FuselageFigure(int id);
/// "Datas/Weapons/Cannon/Cannon 3/Cannon 3" for 2002.
std::string Weapon(int instanceId);
/// "Datas/Weapons/Cannon/Cannon 3/DataCallCannon 3" for 2002.
std::string WeaponInfo(int instanceId);

}  // namespace ResourcePaths
