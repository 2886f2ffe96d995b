#pragma once

#include "play/weapons/data/weapon_data.h"

/// Leads the equipment screens to a weapon's numbers. Each gear item has one, at
/// `ResourcePaths::WeaponInfo`.
class DataCallGun : public Asset {
public:
    void Describe(Fields& fields) override { fields("type", type)("data", data); }

    GunType type = GunType::GunBullet;
    const WeaponData* data = nullptr;
};
