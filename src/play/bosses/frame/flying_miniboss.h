#pragma once

#include "play/bosses/frame/boss_frame.h"
#include "play/run/enemies/path_data.h"

class EnemyLookAtPlayer;

namespace Enemy {

class EnemyMovement;

/// A one-life boss that flies about and faces the ship. It keeps flying while it dies.
class FlyingMiniboss : public BossFrame {
public:
    void Describe(Fields& fields) override;

protected:
    /// Plays "Appear", then faces the ship and sets off.
    Routine IETakeOff();
    /// Faces the ship and flies the path once, in a state that loops.
    Routine IEPass(std::string trigger);

    void FlyPath();
    void FlyTo(Vec2 point, float speed);
    /// Waits for the end of the latest flight.
    Routine IEArrive() const;

    /// Switched off, it stays as it points.
    void SetFacing(bool facesShip) const;
    /// Turns back to rest, at `speed` degrees a second, and stays so.
    Routine IETurnBack(float speed);

private:
    Ref<EnemyMovement> moveScript;
    Ref<EnemyLookAtPlayer> lookatPlayer;
    SpawnerPath path;
    bool hasArrived = false;
    bool hasTurnedBack = false;
};

}  // namespace Enemy
