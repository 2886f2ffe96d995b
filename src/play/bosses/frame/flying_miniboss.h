#pragma once

#include "play/bosses/frame/boss_frame.h"
#include "play/run/enemies/path_data.h"

class EnemyLookAtPlayer;

namespace Enemy {

class EnemyMovement;

/// A one-life boss that flies its path for the whole fight, its death included.
class FlyingMiniboss : public BossFrame {
public:
    void Describe(Fields& fields) override;

protected:
    /// Plays "Appear", then faces the ship and sets off.
    Routine IETakeOff();

private:
    Ref<EnemyMovement> moveScript;
    Ref<EnemyLookAtPlayer> lookatPlayer;
    SpawnerPath path;
};

}  // namespace Enemy
