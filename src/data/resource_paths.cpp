/*
 * Builds the resource paths of fuselages and weapons from their ids, turning indexes from 0 into
 * numbers from 1.
 */
#include "data/resource_paths.h"

#include "data/equipment.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"

namespace ResourcePaths {
namespace {

std::string InWeaponFolder(int instanceId, std::string_view prefix) {
    // For 1000 with the prefix "DataCall", the kind is MainGun and the number 0 + 1, which gives
    // "Datas/Weapons/MainGun/MainGun 1/DataCallMainGun 1".
    return Format("Datas/Weapons/{0}/{0} {1}/{2}{0} {1}", EnumName(KindOfItem(instanceId)),
                  IndexOfItem(instanceId) + 1, prefix);
}

}  // namespace

std::string Fuselage(int id) { return Format("Datas/Player/Fuselage/Fuselage {0}", id + 1L); }
std::string FuselageFigure(int id) { return "Skeletons/Ships/Ship " + std::to_string(id + 1); }

std::string Weapon(int instanceId) { return InWeaponFolder(instanceId, ""); }
std::string WeaponInfo(int instanceId) { return InWeaponFolder(instanceId, "DataCall"); }

}  // namespace ResourcePaths
