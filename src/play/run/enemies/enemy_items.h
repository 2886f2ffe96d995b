#pragma once

#include "app/pool/object_pool.h"
#include "engine/behaviour.h"

namespace Enemy {

/// Drops an enemy's gold: a part for each life it loses, and all of it when it dies.
class EnemyItems final : public SubObject {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// Scatters that share of its gold.
    void Burst(float share);

private:
    Ref<Node> burstPoint;
    bool isAutoBurstWhenDie = true;
    /// The pool id of a pickup that it carries, or -1.
    int item = -1;
};

}  // namespace Enemy
