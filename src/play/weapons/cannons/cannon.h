#pragma once

#include "data/balance/equipment/data_balance_equipment.h"
#include "play/weapons/cannons/cannon_pods.h"
#include "play/weapons/cannons/cannon_star_shots.h"
#include "play/weapons/patterns/bullet_gun.h"
#include "play/weapons/secondary_weapon.h"

/// Base of the cannons, over one of the firing patterns. A cannon fires the moment it is started
/// and then on its timer. It goes by its saved rank, never by the ship's power, and stopping it
/// does not cut a volley short.
template <class Pattern, class Data = GunBulletData>
class Cannon : public Pattern,
               public SecondaryWeapon<Data>,
               public IAttack,
               public IGunBulletSpeed {
public:
    void Describe(Fields& fields) override {
        Pattern::Describe(fields);
        this->DescribeWeapon(fields);
        fields("pods", pods);
    }

    void Setup(const GunSetupData& gunSetupData) override {
        EquippedWeapon::Setup(gunSetupData);
        LoadData();
    }

    void Update() override {
        if (!isAttack || !shotData->isAuto || FireInterval() <= 0) return;
        if (timer.Take(FireInterval())) FireRound();
    }

    void StartAttack(int /*level*/) override {
        if (!shotData) return;
        isAttack = true;
        if (pods) pods->Deploy();
        if (this->node->IsShown()) FireRound();
        timer.Wait(shotData->shotRate);
    }

    void StopAttack() override { isAttack = false; }
    void UpdateLevel(int /*level*/) override {}
    float BulletSpeed() const override { return shotData ? shotData->speedBullet : 0; }

protected:
    using SecondaryWeapon<Data>::shotData;

    Cannon() : SecondaryWeapon<Data>(&GunSetupData::increaseCannonDamage) {}

    virtual void LoadData() { BulletGun::InitData(shotData); }
    virtual float FireInterval() const { return shotData->shotRate; }
    virtual void FireRound() { this->Run(IEMultipleShot()); }
    /// The shots of one firing.
    virtual Routine IEMultipleShot() = 0;

    virtual void OnBulletNormalCollided(const Ref<Node>& object, Vec2 /*position*/, float dmgMul) {
        this->HitEnemy(object, dmgMul);
    }

    BulletCallbacks Hitting(float dmgMul) {
        return {[self = Ref(this), dmgMul](const Ref<Node>& object, Vec2 position) {
            if (self) self->OnBulletNormalCollided(object, position, dmgMul);
        }};
    }

    /// To await after each shot of a volley.
    Wait Recoil() {
        if (pods) pods->Kick();
        return Seconds(DataBalanceEquipment::timeRateCannon);
    }

    /// For data that has a template for each rank.
    int RankBulletId() const {
        const int last = std::max<int>(std::ssize(shotData->bullets) - 1, 0);
        return this->BulletIdAt(Clamp(this->RankEquipment(), 0, last));
    }

    /// The rank's entry, if there is any.
    Ref<Node> RankSet(const std::vector<Ref<Node>>& sets) const {
        return sets.empty() ? nullptr : this->ByRank(sets);
    }

    bool isAttack = false;

private:
    Ref<CannonPods> pods;
    ShotTimer timer;
};

/// A cannon whose rank adds shots to its volley.
template <class Pattern, class Data = GunBulletData>
class StarCannon : public Cannon<Pattern, Data> {
protected:
    virtual void FireShot(const BulletCallbacks& callbacks) = 0;

private:
    Routine IEMultipleShot() final {
        using namespace CannonStarShots;
        const int shots = TotalShots(this->RankEquipment(), this->ship.CannonRounds());
        for (int shot = 0; shot < shots; ++shot) {
            FireShot(this->Hitting(ShotDamageMultiplier(this->RankEquipment(), shot)));
            co_await this->Recoil();
        }
    }
};

/// A cannon whose volley goes by the multi-shot supplies alone, even one picked up meanwhile.
template <class Pattern>
class MultiShotCannon : public Cannon<Pattern> {
protected:
    virtual void FireShot(const BulletCallbacks& callbacks) = 0;

private:
    Routine IEMultipleShot() final {
        for (int shot = 0; shot < std::max(this->ship.CannonRounds(), 1); ++shot) {
            FireShot(this->Hitting(1));
            co_await this->Recoil();
        }
    }
};
