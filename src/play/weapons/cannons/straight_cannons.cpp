// Cannons that fire straight up, with a bullet template for each rank.

#include "play/weapons/cannons/cannon.h"
#include "play/weapons/patterns/salvo_patterns.h"

/// An arrowhead, whose outer bullets leave later.
class Cannon5 final : public StarCannon<AutoGunUpdateBulletAndArrange> {
    static constexpr std::array numberBulletOnShot{3, 5, 7};
    static constexpr OffsetBullet offsetBullet[] = {
        {{0, 2.3f}, 0},    {{-1, 2.05f}, 0.1f}, {{1, 2.05f}, 0.1f}, {{-2, 1.5f}, 0.2f},
        {{2, 1.5f}, 0.2f}, {{-3, 0.8f}, 0.3f},  {{3, 0.8f}, 0.3f},
    };

    void FireShot(const BulletCallbacks& callbacks) override {
        Shoot(RankBulletId(), ByRank(numberBulletOnShot), offsetBullet, callbacks);
    }
};

REGISTER_COMPONENT(Cannon5);
