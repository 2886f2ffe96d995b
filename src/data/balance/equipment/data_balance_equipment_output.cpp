// The part of DataBalanceEquipment that reads the weapons' data assets.
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/gear_table.h"
#include "data/balance/lookup.h"
#include "data/resource_paths.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "play/weapons/data/data_call_gun.h"

namespace DataBalanceEquipment {
namespace {

// Cannons have no row here, because their count also depends on the rank and comes from the table
// below.
constexpr GearTable<int> bulletsPerShot{
    .mainGuns = {3, 1, 3, 5, 1, 1, 6, 5, 3, 1},
    .drones = {1, 1, 1, 3, 1, 1, 1, 1, 1},
};

/// By cannon, then by rank.
constexpr int cannonBulletsPerBurst[][4] = {
    {6, 8, 10, 10},      {6, 8, 10, 12}, {6, 8, 10, 10}, {6, 6, 6, 6},   {3, 5, 7, 7},
    {80, 180, 400, 400}, {3, 4, 7, 7},   {4, 6, 8, 8},   {6, 8, 10, 10}, {6, 7, 7, 7},
};

constexpr int flameGun = 1001;
constexpr int chargedLaserDrone = 3004;
constexpr int shellDrone = 3006;
constexpr int sawDrone = 3007;
constexpr float stepsPerSecond = 50;

float PerSecond(float perShot, float shotRate) {
    // The rate is the time between shots: 30 a shot at 0.5 makes 60 a second. Without a rate the
    // figure for one shot stands.
    return shotRate > 0 ? perShot / shotRate : perShot;
}

float LaserOutput(int instanceId, float hit, float shotRate) {
    if (instanceId == shellDrone || instanceId == sawDrone) return PerSecond(hit, shotRate);
    if (instanceId == chargedLaserDrone) return hit * 18.75f;
    constexpr float sweepSeconds = 3.2f;
    const float rest = shotRate > 0 ? shotRate : 3;
    // Hits land only during the sweep, so the rest lowers the average: a rest of 3.2 seconds
    // halves 50 hits a second to 25.
    return hit * stepsPerSecond * (sweepSeconds / (rest + sweepSeconds));
}

}  // namespace

std::optional<GunBaseInfo> GetGunInfo(const Equipment& equipment) {
    // Unknown ids stop here, before any asset is loaded.
    if (!DataSaveEquipments::DefaultDatas().contains(equipment.instanceId)) return std::nullopt;
    const std::string path = ResourcePaths::WeaponInfo(equipment.instanceId);
    const auto* call = Resources::Load<DataCallGun>(path);
    if (!call && equipment.type == TypeEquipment::MainGun) Log::Info("data null:{}", path);
    if (!call || !call->data) return std::nullopt;
    GunBaseInfo info = call->data->Figures();
    // The type comes from the asset that holds the data, so it is set on top of the copied
    // figures.
    info.gunType = call->type;
    return info;
}

float GetEffectiveOutput(const Equipment& item, int level, int rank) {
    const auto gun = GetGunInfo(item);
    if (!gun) return 0;
    const int id = item.instanceId;
    // No fuselage is passed, so the estimate covers the weapon alone.
    const float hit = GetEquipmentDamage(noItem, id, gun->damage, level);
    switch (gun->gunType) {
        case GunType::GunSaw: return hit * (id == flameGun ? 32 : stepsPerSecond);
        case GunType::GunLaser: return LaserOutput(id, hit, gun->shotRate);
        case GunType::GunLightning: return hit * 40;
        case GunType::GunBullet: break;
    }
    if (KindOfItem(id) == TypeEquipment::Cannon) {
        // The bullets of one burst; the shot rate plays no part for a cannon.
        return hit * ClampedAt(cannonBulletsPerBurst[IndexOfItem(id)], rank);
    }
    return PerSecond(hit * bulletsPerShot[id], gun->shotRate);
}

}  // namespace DataBalanceEquipment
