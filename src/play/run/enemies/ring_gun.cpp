#include "app/pool/pooling_manager.h"
#include "play/run/enemies/enemy_gun.h"

namespace {

/// Sends out a ring with gaps. Its pace and damage are those of the ring's own template.
class RingGun final : public Enemy::EnemyGun {
public:
    void Describe(Fields& fields) override {
        EnemyGun::Describe(fields);
        fields("ring", ring);
    }

private:
    Routine IEAttack() override {
        PoolingManager::Show(ring, node->Position());
        Show("Fire");
        co_return;
    }

    /// A pool id.
    int ring = 81073;
};

}  // namespace

REGISTER_COMPONENT(RingGun);
