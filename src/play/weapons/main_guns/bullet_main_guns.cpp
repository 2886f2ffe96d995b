// The seven main guns that fire bullets on a timer. They differ in their pattern, and in how many
// bullets each level gives.

#include "app/events.h"
#include "engine/animation/animator.h"
#include "play/run/object_collider.h"
#include "play/weapons/main_guns/main_gun.h"
#include "play/weapons/patterns/base_gun_bullet_arranged.h"
#include "play/weapons/patterns/salvo_patterns.h"
#include "play/weapons/patterns/volley_patterns.h"
#include "play/weapons/shot_timer.h"

namespace {

// Joins a bullet pattern to the main gun's modes, timing and damage. `Update` decides when to
// shoot and looks up the number of bullets for the level, the derived class's `Fire` spreads them
// over its barrels, and each hit returns to `OnBulletNormalCollided`. The pattern holds the bullet
// data of the current mode, so every change of setup or mode has to be followed by `LoadMode`.
template <class Pattern>
class BulletMainGun : public Pattern, public MainGun, public IAttack {
public:
    void Describe(Fields& fields) override {
        Pattern::Describe(fields);
        DescribeMainGun(fields);
        fields("recoil", recoil);
    }

    void Update() override {
        const GunBulletData& mode = ModeBullets();
        // The timer is asked last, so no shot is taken from it while the gun may not fire. A rate
        // of zero or less means no shots at all.
        if (!mode.isAuto || mode.shotRate <= 0 || !MayFire() || !timer.Take(mode.shotRate)) return;
        Fire(AtLevel(allBarrelNumbers, level),
             {.onCollided = Bind(this, &BulletMainGun::OnBulletNormalCollided)});
        if (recoil) recoil->SetTrigger("Shoot");
    }

    void Setup(const GunSetupData& gunSetupData) override {
        MainGun::Setup(gunSetupData);
        // Comes after the base setup, because it loads the data of the mode that the base class
        // reports.
        LoadMode();
    }

    void SetSuper(bool value) override {
        MainGun::SetSuper(value);
        // Without this reload the pattern would go on with the bullet data of the mode just left.
        LoadMode();
    }

    void StartAttack(int newLevel) override {
        level = newLevel;
        // The first shot comes one full interval after the start, so restarting the attack also
        // restarts the wait.
        timer.Wait(ModeBullets().shotRate);
        SetAttacking(true);
    }

    void StopAttack() override { SetAttacking(false); }
    void UpdateLevel(int newLevel) override { level = newLevel; }

protected:
    explicit BulletMainGun(std::vector<int> numbers) : allBarrelNumbers(std::move(numbers)) {}

    const GunBulletData& ModeBullets() const {
        // The mode's data must be a `GunBulletData`; for any other type the cast to a reference
        // throws `std::bad_cast`.
        return dynamic_cast<const GunBulletData&>(ModeData());
    }
    // Overridden where a pattern needs more than the bullet data, such as the layout of a fan.
    virtual void LoadMode() { BulletGun::InitData(&ModeBullets()); }
    virtual void Fire(int number, const BulletCallbacks& callbacks) = 0;
    // Added to the damage of a hit, and asked for at the hit rather than at the shot.
    virtual float ExtraBonus() const { return 0; }

private:
    // Damage is worked out on impact, so a bullet already in flight gains from a level reached
    // after it was fired.
    void OnBulletNormalCollided(const Ref<Node>& hit, Vec2) {
        ObjectCollider::Hurt(hit, HitDamage(1, ExtraBonus()));
    }

    /// Bullets in a shot, by level.
    std::vector<int> allBarrelNumbers;
    /// Its clip "Shoot" kicks the body, flashes the muzzles and sounds.
    Ref<Animator> recoil;
    ShotTimer timer;
};

// Fires each round as one fan. The normal and super modes have separate layouts, which are loaded
// together with the bullet data and so need no choice at the shot.
class FanMainGun : public BulletMainGun<BaseGunBulletArranged> {
public:
    void Describe(Fields& fields) override {
        BulletMainGun::Describe(fields);
        fields("fan", fan)("fanSuper", fanSuper);
    }

protected:
    using BulletMainGun::BulletMainGun;

private:
    void LoadMode() override { InitData(&ModeBullets(), ByMode(fan, fanSuper)); }
    void Fire(int number, const BulletCallbacks& callbacks) override {
        ShootBasicBullets(number, callbacks);
    }

    FanLayout fan;
    FanLayout fanSuper;
};

/// Each barrel fires a volley of its own.
class StreamMainGun : public BulletMainGun<BaseAutoGunBullet> {
public:
    void Describe(Fields& fields) override {
        BulletMainGun::Describe(fields);
        fields("allBarrels", allBarrels);
    }

protected:
    using BulletMainGun::BulletMainGun;

private:
    void Fire(int number, const BulletCallbacks& callbacks) override {
        // Every barrel gets the full number for the level; it is not divided among them.
        for (const auto& barrel : allBarrels) Shoot(barrel, number, callbacks);
    }

    std::vector<Ref<Node>> allBarrels;
};

}  // namespace

class MainGun1 final : public FanMainGun {
public:
    // The tables are read from level 0: here level 0 gives 3 bullets and level 4 gives 7.
    MainGun1() : FanMainGun({3, 4, 5, 5, 7, 7, 9, 9, 11, 11}) {}
};

class MainGun9 final : public FanMainGun {
public:
    MainGun9() : FanMainGun({3, 4, 5, 5, 6, 6, 7, 7, 8, 8}) {}
};

class MainGun3 final : public StreamMainGun {
public:
    MainGun3() : StreamMainGun({3, 3, 5, 5, 7, 7, 9, 9, 11, 11}) {}
};

class MainGun7 final : public StreamMainGun {
public:
    MainGun7() : StreamMainGun({3, 3, 4, 4, 5, 5, 5, 6, 6, 6}) {}
};

/// Hands its bullets the boss to seek, and hits a little harder with every level.
class MainGun10 final : public StreamMainGun {
public:
    MainGun10() : StreamMainGun({1, 1, 2, 2, 3, 3, 3, 3, 3, 3}) {}

    // The boss is learned only from this event, so a gun enabled later relies on the shared
    // reference.
    void OnEnable() override {
        Events::Listen(EventID::BossAppear, this, &MainGun10::OnBossAppearEvent);
    }

private:
    static constexpr float bonusPerLevel = 0.025f;

    // A boss that is gone or hidden no longer counts, and the bullets then get no target to seek.
    static bool IsBossAlive() { return currentBoss && currentBoss->IsShown(); }
    void OnBossAppearEvent(const Ref<Node>& boss) { currentBoss = boss; }
    Ref<Node> GetShootTarget() override { return IsBossAlive() ? currentBoss : nullptr; }
    // At level 4 this is 0.1, at level 8 it is 0.2.
    float ExtraBonus() const override { return bonusPerLevel * level; }

    /// Shared, so that a ghost made during the fight knows it too.
    static inline Ref<Node> currentBoss;
};

// Fires from a single point in rows. Unlike the fan guns, it picks the layout for the mode at
// every shot, so it needs no `LoadMode` of its own.
class MainGun4 final : public BulletMainGun<AutoGunBulletAndRotate> {
public:
    MainGun4() : BulletMainGun({5, 5, 7, 7, 7, 9, 9, 9, 11, 11}) {}

    void Describe(Fields& fields) override {
        BulletMainGun::Describe(fields);
        fields("point", point)("row", row)("rowSuper", rowSuper);
    }

private:
    void Fire(int number, const BulletCallbacks& callbacks) override {
        Shoot(*point, number, ByMode(row, rowSuper), callbacks);
    }

    Ref<Node> point;
    RowLayout row;
    RowLayout rowSuper;
};

class MainGun8 final : public BulletMainGun<BaseGunBulletRadiant> {
public:
    MainGun8() : BulletMainGun({3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}) {}

    void Describe(Fields& fields) override {
        BulletMainGun::Describe(fields);
        fields("allBarrels", allBarrels);
    }

private:
    void Fire(int number, const BulletCallbacks& callbacks) override {
        // All barrels go into one call, so the pattern itself deals out the number among them,
        // unlike the stream guns' one call per barrel.
        Shoot(allBarrels, number, callbacks);
    }

    std::vector<Ref<Node>> allBarrels;
};

REGISTER_COMPONENT(MainGun1, MainGun3, MainGun4, MainGun7, MainGun8, MainGun9, MainGun10);
