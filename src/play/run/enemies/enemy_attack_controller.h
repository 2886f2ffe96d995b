#pragma once

#include "engine/behaviour.h"

namespace Enemy {

class EnemyAffected;
class EnemyGun;
class EnemyHealth;

/// Starts an enemy's guns and holds them while it is stunned. Bosses derive from it and bring
/// their own `StartAttack`, which is why stuns do not stop them.
class EnemyAttackController : public Component {
public:
    /// Finds the parts below; a subclass calls it first.
    void Wake() override;
    virtual void StartAttack();

protected:
    Ref<EnemyAffected> enemyAffected;
    Ref<EnemyHealth> health;
    std::vector<Ref<EnemyGun>> allGuns;
    bool stunned = false;

private:
    void OnStunChanged(bool isStunned);
};

}  // namespace Enemy
