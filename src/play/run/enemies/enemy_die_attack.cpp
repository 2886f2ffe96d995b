/*
 * Sets off a shockwave where the enemy stands when its death callback runs.
 */
#include "data/balance/run/data_balance_enemies.h"
#include "play/projectiles/energy_shockwave.h"
#include "play/run/base_health.h"

namespace {

/// A parting blast.
class EnemyDieAttack final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("damage", damage)("layerMask", layerMask)("shockwaveId", shockwaveId);
    }
    void Wake() override {
        node->Get<IAlive>()->SetDeathEventCallBack(this, [this] { OnDeath(); });
    }

private:
    void OnDeath() {
        // The base damage is scaled here, at the moment of death, and the field itself stays
        // unscaled, so an enemy that is reused and dies again does not scale it twice.
        Energy_Shockwave::Burst(
            shockwaveId, node->Position(),
            {.layers = layerMask, .damage = DataBalanceEnemyDamage::GetEnemyDamage(damage)});
    }

    /// In each physics step inside the wave, before the run's scaling.
    float damage = 30;
    LayerMask layerMask;
    int shockwaveId = 91004;
};

}  // namespace

REGISTER_COMPONENT(EnemyDieAttack);
