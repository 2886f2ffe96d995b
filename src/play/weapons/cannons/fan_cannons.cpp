/*
 * Fires fans of bullets whose number goes by rank. The cannons differ in what a hit does:
 * `Cannon1` keeps the base's direct hit, while those built on `BlastFanCannon` replace it with an
 * explosion.
 */
#include "play/weapons/cannons/cannon.h"
#include "play/weapons/patterns/base_gun_bullet_arranged.h"

class Cannon1 : public StarCannon<BaseGunBulletArranged> {
public:
    void Describe(Fields& fields) override {
        StarCannon::Describe(fields);
        fields("fan", fan);
    }

private:
    static constexpr std::array numberBulletOnShot{6, 8, 10};

    // Runs from `Setup`, and hands over the fan layout along with the data.
    void LoadData() override { InitData(shotData, fan); }
    void FireShot(const BulletCallbacks& callbacks) override {
        ShootBasicBullets(ByRank(numberBulletOnShot), callbacks);
    }

    FanLayout fan;
};

namespace {

/// What its bullets touch is hurt only by their blast.
class BlastFanCannon : public Cannon1 {
public:
    void Describe(Fields& fields) override {
        Cannon1::Describe(fields);
        fields("idExpl", blast.idEffect);
    }

protected:
    explicit BlastFanCannon(Blast blast) : blast(blast) {}

private:
    void OnBulletNormalCollided(const Ref<Node>&, Vec2 position, float dmgMul) override {
        // The multiplier of the shot carries over to its blast, so the third shot of a rank 4
        // volley, at 0.5, also explodes at 0.5.
        ExpAttack(blast, position, dmgMul);
    }

    Blast blast;
};

}  // namespace

class Cannon3New final : public BlastFanCannon {
public:
    Cannon3New() : BlastFanCannon({.idEffect = 90000, .radius = 2.5f}) {}
};

class Cannon9 final : public BlastFanCannon {
public:
    Cannon9() : BlastFanCannon({.idEffect = 90005, .radius = 3}) {}
};

REGISTER_COMPONENT(Cannon1, Cannon3New, Cannon9);
