#include "app/pool/pooling_manager.h"
#include "play/weapons/drones/bullet_lightning.h"
#include "play/weapons/drones/fan_drone.h"

/// Releases chain lightning. Its rank adds weaker bolts, each of which starts on a new target.
class Drone9 final : public FanDrone<DataBalanceDrone9> {
    static constexpr std::array extraShotDmgMul{0.2f, 0.2f, 0.35f, 0.6f};
    /// What is left of an extra bolt that has no new target.
    static constexpr float repeatShare = 0.5f;

    void FireRound() override {
        FanDrone::FireRound();
        Run(IEExtraShots());
    }

    void Shoot(Vec2 position, float, const BulletCallbacks& callbacks) override {
        const Ref<Node> bolt = PoolingManager::Show(idBullet, position, ShotZ());
        if (!bolt) return;
        bolt->Get<BulletLightning>()->Setup(shotData->targetLayer, shotData->range,
                                            shotData->number, callbacks.onCollided,
                                            pendingExcludeFirst);
    }

    Routine IEExtraShots() {
        std::vector<Ref<Node>> excludes{targetChecker->CurrentTarget()};
        for (int count = 1; count < ByRank(burstShots); ++count) {
            co_await Seconds(burstRate);
            if (!attacking) co_return;
            const Ref<Node> other = targetChecker->FindAnotherTarget(excludes);
            if (other) {
                pendingExcludeFirst = excludes;
                excludes.push_back(other);
            }
            FireFan({Hitting(ByRank(extraShotDmgMul) * (other ? 1 : repeatShare))});
            pendingExcludeFirst.clear();
        }
    }

    /// What the bolts being fired must not strike first.
    std::vector<Ref<Node>> pendingExcludeFirst;
};

REGISTER_COMPONENT(Drone9);
