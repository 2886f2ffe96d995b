#pragma once

#include <memory>
#include <vector>

#include "data/equipment.h"
#include "engine/resources/asset.h"

/// The numbers that every weapon has, and all that the flame, saw and lightning main guns need.
class WeaponData : public Asset {
public:
    void Describe(Fields& fields) override { fields("damage", damage)("targetLayer", targetLayer); }
    /// What the equipment screens show of it.
    virtual GunBaseInfo Figures() const { return {.damage = damage}; }

    /// Of one hit, before the item's level and the ship's bonuses.
    float damage = 0;
    LayerMask targetLayer;
};

/// A weapon that fires pooled bullets.
class GunBulletData : public WeaponData {
public:
    void Describe(Fields& fields) override;
    GunBaseInfo Figures() const override {
        return {.speedBullet = speedBullet, .shotRate = shotRate, .damage = damage};
    }
    /// A copy to change, which shares the templates.
    std::unique_ptr<GunBulletData> CloneData() const {
        return std::make_unique<GunBulletData>(*this);
    }

    /// Templates; the weapon fires the pooled copies of their ids.
    std::vector<Ref<Node>> bullets;
    float speedBullet = 0;
    /// Seconds between shots; 0 for no timed fire.
    float shotRate = 0;
    float lifeTime = 0;
    /// It fires on its own timer. Written `auto` in the file.
    bool isAuto = false;
};

/// A kind of gun data that copies itself as its own kind, templates shared.
template <class Self>
class GunBulletDataOf : public GunBulletData {
public:
    std::unique_ptr<Self> Clone() const {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

/// The numbers of a gun that fires fans of bullets.
class GunBulletArrangeData final : public GunBulletDataOf<GunBulletArrangeData> {};

/// The numbers of a gun whose barrels fire in turn.
template <class Self>
class BarrelGunData : public GunBulletDataOf<Self> {
public:
    void Describe(Fields& fields) override {
        GunBulletData::Describe(fields);
        fields("barrelShotRate", barrelShotRate);
    }

    /// Seconds between barrels.
    float barrelShotRate = 0;
};

class GunAutoBulletData final : public BarrelGunData<GunAutoBulletData> {};
/// Of several barrels that turn.
class GunAutoMultiBulletRotate final : public BarrelGunData<GunAutoMultiBulletRotate> {};

/// The same with bullets that burn.
class GunAutoMultiBurnBulletRotate final : public BarrelGunData<GunAutoMultiBurnBulletRotate> {
public:
    void Describe(Fields& fields) override {
        BarrelGunData::Describe(fields);
        fields("damagePerFrame", damagePerFrame);
    }

    float damagePerFrame = 0;
};

/// What the records of a gun are; a label that nothing reads.
enum class DataType { AutoBullet, AutoMultiBullet, BulletArrange, BaseBullet };

/// A gun to mount, and the numbers to hand it.
class GunData final : public Asset {
public:
    void Describe(Fields& fields) override;

    int turnCount = 1;
    float turnRate = 0.2f;
    /// A template with an `IInitDataPath`.
    Ref<Node> gunType;
    const WeaponData* data = nullptr;
    GunType type = GunType::GunBullet;
    DataType dataType = DataType::AutoBullet;
};

/// The spray cannon.
class DataBalanceCannon6 : public GunBulletData {
public:
    void Describe(Fields& fields) override;

    /// Seconds between sprays.
    float turnRate = 3;
    // By rank: how long a spray lasts, and the bullets in each of its salvos.
    std::vector<float> allLevelDurations{0.4f, 0.6f, 1};
    std::vector<int> allLevelNumbers{3, 5, 7};
};

/// The drone with the charged laser.
class DataBalanceDrone5 : public WeaponData {
public:
    void Describe(Fields& fields) override;

    float timeCharge = 0;
    float timeAttack = 0;
};

/// The drone with the sweeping beam.
class DataBalanceDrone6 : public WeaponData {
public:
    void Describe(Fields& fields) override;
    GunBaseInfo Figures() const override { return {.shotRate = shotRate, .damage = damage}; }

    /// Seconds of rest after `turnNumber` sweeps.
    float shotRate = 3;
    int turnNumber = 3;
};

/// The lightning drone.
class DataBalanceDrone9 : public GunBulletData {
public:
    void Describe(Fields& fields) override;

    float range = 8;
    /// Jumps after the first strike.
    int number = 3;
};
