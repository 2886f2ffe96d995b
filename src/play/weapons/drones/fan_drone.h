#pragma once

#include "data/drone_wing_state.h"
#include "engine/animation/animator.h"
#include "play/weapons/check_target.h"
#include "play/weapons/patterns/base_gun_bullet_arranged.h"
#include "play/weapons/secondary_weapon.h"

/// Base of the drones that fire a fan on a timer. It goes along the drone's own facing, so the
/// target finder has to turn the drone's root.
template <class Data = GunBulletData>
class FanDrone : public BaseGunBulletArranged, public SecondaryWeapon<Data>, public IAttack {
public:
    void Describe(Fields& fields) override {
        this->DescribeWeapon(fields);
        fields("targetChecker", targetChecker)("fan", fan)("allBarrelNumbers", allBarrelNumbers);
        fields("recoil", recoil);
    }

    void Setup(const GunSetupData& gunSetupData) override {
        EquippedWeapon::Setup(gunSetupData);
        InitData(this->shotData, fan);
    }

    void Update() override {
        if (!attacking || idBullet == noBullet || !data->isAuto) return;
        if (timer.Take(data->shotRate / DroneWingState::FireRateMultiplier)) FireRound();
    }

    void StartAttack(int level) override {
        UpdateLevel(level);
        attacking = true;
        if (targetChecker) targetChecker->StartAttack(level);
    }

    void StopAttack() override {
        attacking = false;
        if (targetChecker) targetChecker->StopAttack();
    }

    void UpdateLevel(int /*level*/) override {
        if (!allBarrelNumbers.empty()) numberBullets = this->ByRank(allBarrelNumbers);
    }

protected:
    /// For the drones whose rank adds fans to a round: how many there are, and how far apart.
    static constexpr std::array burstShots{1, 2, 2, 2, 3};
    static constexpr float burstRate = 0.2f;

    FanDrone() : SecondaryWeapon<Data>(&GunSetupData::increaseDroneDamage) {}

    virtual void FireRound() { FireFan({Hitting(1)}); }

    void FireFan(const BulletCallbacks& callbacks) {
        ShootBasicBullets(numberBullets, callbacks);
        if (recoil) recoil->SetTrigger("Shoot");
    }

    BulletCallback Hitting(float dmgMul) {
        return [self = Ref(this), dmgMul](const Ref<Node>& object, Vec2) {
            if (self) self->HitEnemy(object, dmgMul);
        };
    }

    Ref<CheckTarget> targetChecker;
    FanLayout fan;
    int numberBullets = 6;
    bool attacking = false;

private:
    /// Bullets in a fan, by rank.
    std::vector<int> allBarrelNumbers;
    /// Its clip "Shoot" kicks the body, flashes the muzzle and sounds.
    Ref<Animator> recoil;
    ShotTimer timer;
};
