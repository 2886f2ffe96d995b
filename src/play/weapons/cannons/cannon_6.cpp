#include "app/pool/pooling_manager.h"
#include "play/weapons/cannons/cannon.h"
#include "play/weapons/patterns/volley_patterns.h"

/// Each shot is a spray: a salvo in every frame for a while. The sprays of a volley overlap.
class Cannon6 final : public StarCannon<BaseAutoGunBullet, DataBalanceCannon6> {
public:
    void Describe(Fields& fields) override {
        StarCannon::Describe(fields);
        fields("idHitEfx", idHitEfx);
    }

private:
    static constexpr float salvoGap = 0.01f;
    /// Hundreds of bullets land in a second, and a spark for each would hide the target.
    static constexpr float sparkGap = 0.04f;

    float FireInterval() const override { return shotData->turnRate; }

    void FireShot(const BulletCallbacks& callbacks) override {
        if (shotData->allLevelDurations.empty() || shotData->allLevelNumbers.empty()) return;
        Run(IEShoot(callbacks));
    }

    Routine IEShoot(BulletCallbacks callbacks) {
        const float end = Time::Now() + ByRank(shotData->allLevelDurations);
        while (Time::Now() < end) {
            Shoot(node, ByRank(shotData->allLevelNumbers), callbacks);
            co_await Seconds(salvoGap);
        }
    }

    void OnBulletNormalCollided(const Ref<Node>& object, Vec2 position, float dmgMul) override {
        if (HitEnemy(object, dmgMul) && idHitEfx > 0 && sparkTimer.Take(sparkGap)) {
            PoolingManager::Show(idHitEfx, position);
        }
    }

    int idHitEfx = 0;
    ShotTimer sparkTimer;
};

REGISTER_COMPONENT(Cannon6);
