/*
 * Joins a flame gun to the main gun's mode and firing rules. Starting and stopping go to both
 * bases, and the physics and frame steps reach the flame base only while firing is allowed.
 * UpdateLevel and SetSuper both recompute the reach and shape of the flames.
 */
#include "data/stages/data_balance_maps.h"
#include "play/weapons/flame_gun.h"
#include "play/weapons/main_guns/main_gun.h"

/// The flamethrower, which aims itself. Its flames go on while the overdrive holds the turret.
class MainGun2 final : public FlameGun, public MainGun {
public:
    MainGun2() : FlameGun(burnShare) {}

    void Describe(Fields& fields) override {
        FlameGun::Describe(fields);
        DescribeMainGun(fields);
    }

    void StartAttack(int newLevel) override {
        FlameGun::StartAttack(newLevel);
        SetAttacking(true);
    }

    void StopAttack() override {
        FlameGun::StopAttack();
        SetAttacking(false);
    }

    void UpdateLevel(int newLevel) override {
        level = newLevel;
        UpdateParticle();
    }

    void SetSuper(bool value) override {
        // The mode must change first, since UpdateParticle picks its values by isSuper.
        MainGun::SetSuper(value);
        UpdateParticle();
    }

private:
    static constexpr float burnShare = 0.8f;
    static constexpr LevelCurve range{8, 0.3f};
    static constexpr float superRange = 12;
    static constexpr LevelCurve normalLifetime{0.602f, 0.015f};
    static constexpr float supermodeLifetime = 0.97f;
    static constexpr LevelCurve normalSize{1.5f, 0.08f};

    void PhysicsStep() override {
        if (MayFire()) FlameGun::PhysicsStep();
    }

    void FrameStep() override {
        if (MayFire()) FlameGun::FrameStep();
    }

    float FlameDamage() const override { return HitDamage(DataBalanceMaps::GetSlowZoneGunScale()); }

    void UpdateParticle() {
        // At level 5 the normal range is 8 + 0.3 * 5 = 9.5 before the slow zone scale, against a
        // flat 12 in super mode.
        checkRange = DataBalanceMaps::GetSlowZoneGunScale() * ByMode(range.At(level), superRange);
        // The size follows the level in both modes; the lifetime does so only in normal mode.
        ShapeFlames(ByMode(normalLifetime.At(level), supermodeLifetime), normalSize.At(level),
                    isSuper);
    }
};

REGISTER_COMPONENT(MainGun2);
