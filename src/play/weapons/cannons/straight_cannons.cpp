// Cannons that fire straight up, with a bullet template for each rank.

#include "play/projectiles/lightning/lightning_ball.h"
#include "play/weapons/cannons/cannon.h"
#include "play/weapons/patterns/salvo_patterns.h"

/// One bullet that sets its target on fire.
class Cannon3 final : public StarCannon<BaseAutoGunUpdateBullets> {
    /// The burn goes by this share of the hit, of which it deals `burnPerStep` each physics step.
    static constexpr float burnShareOfHit = 0.01f;
    static constexpr float burnPerStep = 0.4f;
    static constexpr float burnSeconds = 5;

    void FireShot(const BulletCallbacks& callbacks) override { Shoot(RankBulletId(), callbacks); }

    void OnBulletNormalCollided(const Ref<Node>& object, Vec2, float dmgMul) override {
        HitEnemy(object, dmgMul);
        const auto survivor = ObjectCollider::LiveOn(object);
        if (const auto fuel = survivor ? survivor->GetIBurnHandler() : nullptr) {
            fuel->Burn({HitDamage(dmgMul) * burnShareOfHit}, burnPerStep, burnSeconds);
        }
    }
};

/// One ball that strikes what it passes with lightning.
class Cannon4 final : public MultiShotCannon<BaseAutoGunUpdateBullets> {
    static constexpr float arcShare = 0.1f;
    static constexpr float arcRange = 5;

    void FireShot(const BulletCallbacks& callbacks) override { Shoot(RankBulletId(), callbacks); }

    Ref<Node> GetBulletObject(int id) override {
        const Ref<Node> bullet = MultiShotCannon::GetBulletObject(id);
        if (const auto ball = bullet ? bullet->Get<Lightning_Ball>() : nullptr) {
            ball->Setup(arcShare * EquipmentDamage(shotData->damage), arcRange);
        }
        return bullet;
    }
};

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

REGISTER_COMPONENT(Cannon3, Cannon4, Cannon5);
