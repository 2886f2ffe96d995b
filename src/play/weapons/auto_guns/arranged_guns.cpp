// Plain fan guns for any template to carry. They are no gear items, and take their data and their
// fan from that template.

#include "data/balance/equipment/data_balance_equipment.h"
#include "play/run/object_collider.h"
#include "play/weapons/patterns/base_gun_bullet_arranged.h"
#include "play/weapons/shot_timer.h"
#include "play/weapons/weapon_interfaces.h"

namespace {

class PlainFanGun : public BaseGunBulletArranged, public IAttack {
public:
    void Describe(Fields& fields) override {
        fields("data", data)("fan", fan)("numberBullets", numberBullets);
    }
    void Wake() override { InitData(data, fan); }

protected:
    virtual float Damage() const = 0;
    virtual void OnBulletNormalDestroyed(const Ref<Node>& /*bullet*/, Vec2 /*position*/) {}
    void OnBulletNormalCollided(const Ref<Node>& hit, Vec2) { ObjectCollider::Hurt(hit, Damage()); }

    void FireIfDue() {
        if (!data || !timeToShot.Take(data->shotRate)) return;
        ShootBasicBullets(numberBullets, {Bind(this, &PlainFanGun::OnBulletNormalCollided),
                                          Bind(this, &PlainFanGun::OnBulletNormalDestroyed)});
    }

    int numberBullets = 6;
    ShotTimer timeToShot;

private:
    FanLayout fan;
};

}  // namespace

/// Fires while attacking; its level gives the number of bullets and raises their damage.
class AutoGunBulletArranged : public PlainFanGun {
public:
    void Describe(Fields& fields) override {
        PlainFanGun::Describe(fields);
        fields("allBarrelNumbers", allBarrelNumbers);
    }

    void Update() override {
        if (attacking && data && data->isAuto) FireIfDue();
    }

    void UpdateLevel(int level) override {
        lv = level;
        if (!allBarrelNumbers.empty()) numberBullets = AtLevel(allBarrelNumbers, level);
    }

    void StartAttack(int level) override {
        UpdateLevel(level);
        attacking = true;
    }

    void StopAttack() override { attacking = false; }

private:
    float Damage() const override {
        return DataBalanceEquipment::GetEquipmentDamage(noItem, noItem, data->damage, lv);
    }

    /// By level.
    std::vector<int> allBarrelNumbers;
    bool attacking = false;
    int lv = 0;
};

/// Each bullet that misses splits into three, which split no further.
class AutoGunBulletArrangeFragments final : public AutoGunBulletArranged {
    static constexpr float fragmentSpread = 15;
    static constexpr float fragmentLifetime = 8;

    void OnBulletNormalDestroyed(const Ref<Node>& bullet, Vec2 position) override {
        const float heading = bullet->Angle();
        for (const float turn : {-fragmentSpread, 0.f, fragmentSpread}) {
            Shot shot = MakeShot(
                heading + turn,
                {.onCollided = Bind(this, &AutoGunBulletArrangeFragments::OnBulletNormalCollided)});
            shot.lifetime = fragmentLifetime;
            Launch(idBullet, position, ShotZ(), shot);
        }
    }
};

/// Fires for as long as it is shown; `StartAttack` only brings its timer into step.
class SyncGunBulletArranged final : public PlainFanGun {
public:
    void Describe(Fields& fields) override {
        PlainFanGun::Describe(fields);
        fields("damage", damage);
    }

    void Update() override { FireIfDue(); }

    void StartAttack(int /*level*/) override {
        timeToShot = {};
        FireIfDue();
    }

    void UpdateLevel(int /*level*/) override {}
    void StopAttack() override {}

private:
    float Damage() const override { return damage; }

    /// Of every hit.
    float damage = 100;
};

REGISTER_COMPONENT(AutoGunBulletArranged, AutoGunBulletArrangeFragments, SyncGunBulletArranged);
