#include "data/balance/run/data_balance_enemies.h"
#include "play/projectiles/lasers/physics_laser.h"
#include "play/run/enemies/enemy_gun.h"

namespace {

/// Burns for a while with the laser on its own node, whose warning is the wind-up.
template <class Laser>
class BeamGun : public Enemy::EnemyGun {
public:
    void Describe(Fields& fields) override {
        EnemyGun::Describe(fields);
        fields("dmg", dmg)("duration", duration);
    }

private:
    Routine IEAttack() override {
        const auto laser = node->Get<Laser>();
        laser->SetDamage(DataBalanceEnemyDamage::GetEnemyDamage(dmg));
        laser->SetEnabled(true);
        const Finally switchOff([laser] { laser->SetEnabled(false); });
        Show("Fire");
        co_await Seconds(duration);
        Show("Close");
    }

    /// Before the run's scaling.
    float dmg = 50;
    float duration = 1.2f;
};

/// Hurts for as long as the ship stays in it.
class LaserGun final : public BeamGun<Physics_Laser> {};
/// The charge laser: a full hit at the first touch, and one each half second after.
class LaserAttackAnimation final : public BeamGun<PhysicsLaserNew> {};

}  // namespace

REGISTER_COMPONENT(LaserGun, LaserAttackAnimation);
