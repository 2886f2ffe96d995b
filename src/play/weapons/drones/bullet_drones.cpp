// The five drones that fire ordinary bullets.

#include "play/weapons/drones/drone_stun_lock.h"
#include "play/weapons/drones/fan_drone.h"

/// From rank 1, every so many bullets are followed by a big one that explodes.
class Drone1 : public FanDrone<> {
public:
    void Describe(Fields& fields) override {
        FanDrone::Describe(fields);
        fields("idExplosionFx", idExplosionFx);
    }

protected:
    /// By rank; 0 for never.
    std::array<int, 5> bigBulletEveryN{0, 35, 30, 30, 20};

private:
    static constexpr float bigBulletScale = 2.5f;
    static constexpr float explosionBaseRadius = 2.4f;
    static constexpr std::array bigBulletDmgMul{5.f, 5.f, 7.5f, 10.f};
    static constexpr std::array explosionScaleMul{0.5f, 0.5f, 0.75f, 1.f};

    void FireRound() override {
        FanDrone::FireRound();
        const int every = ByRank(bigBulletEveryN);
        // An interval of 0 would keep the loop below running for ever, as nothing would be taken
        // off the counter.
        if (every <= 0) return;
        // Adds the whole fan and carries the remainder over. With 4 bullets a round and an
        // interval of 35, the ninth round reaches 36, so one big bullet leaves and 1 stays. A fan
        // larger than the interval can release several.
        for (bulletCounter += numberBullets; bulletCounter >= every; bulletCounter -= every) {
            ShootScaled(node->Position() + Vec2{0, fan.startY}, 0, bigBulletScale,
                        {Bind(this, &Drone1::OnBigBulletCollided)});
        }
    }

    void Shoot(Vec2 position, float angle, const BulletCallbacks& callbacks) override {
        // Sets the scale for ordinary bullets too: both sizes share `idBullet`, so a pooled copy
        // may still have the big one's 2.5.
        ShootScaled(position, angle, 1, callbacks);
    }

    void ShootScaled(Vec2 position, float angle, float scale, const BulletCallbacks& callbacks) {
        // Wraps the sum into one turn: a drone at 350 that fires at 20 gives 10.
        const Shot shot = MakeShot(Repeat(node->Angle() + angle, 360), callbacks);
        if (const auto bullet = FireBullet(idBullet, position, shot, ShotZ())) {
            bullet->SetLocalScale(scale);
        }
    }

    // Bound as the hit callback alone, so a big bullet that runs out without a hit does not
    // explode.
    void OnBigBulletCollided(const Ref<Node>&, Vec2 position) {
        ExpAttack({idExplosionFx, explosionBaseRadius, ByRank(explosionScaleMul)}, position,
                  ByRank(bigBulletDmgMul));
    }

    int idExplosionFx = 90000;
    int bulletCounter = 0;
};

class Drone2 final : public Drone1 {
public:
    // The rest is as in `Drone1`; shorter intervals from rank 1 on bring the big bullets sooner,
    // and rank 0 still has none.
    Drone2() { bigBulletEveryN = {0, 28, 25, 25, 15}; }
};

/// A bullet that misses splits into a spread.
class Drone3 final : public FanDrone<> {
    static constexpr std::array splitWays{3, 4, 5, 6, 8};
    static constexpr float splitStep = 15;
    static constexpr float splitLifetime = 8;

    void FireRound() override {
        FireFan({Hitting(1), Bind(this, &Drone3::OnBulletNormalDestroyed)});
    }

    void OnBulletNormalDestroyed(const Ref<Node>& bullet, Vec2 position) {
        const int ways = ByRank(splitWays);
        // Centres the spread on the bullet's own heading. Four ways start 3 * 15 / 2 = 22.5
        // degrees to one side and end 22.5 to the other.
        const float firstAngle = bullet->Angle() - (ways - 1) * splitStep / 2;
        for (int way = 0; way < ways; ++way) {
            // The pieces get no callback for a miss, so they do not split again.
            Shot shot = MakeShot(firstAngle + way * splitStep, {Hitting(1)});
            shot.lifetime = splitLifetime;
            Launch(idBullet, position, ShotZ(), shot);
        }
    }
};

/// Its rank adds weaker fans after each one.
class Drone4 final : public FanDrone<> {
    static constexpr float burstDmgMul = 0.5f;

    void FireRound() override {
        FanDrone::FireRound();
        Run(IEExtraShots());
    }

    Routine IEExtraShots() {
        // Starts at 1 because the full fan has already gone out: a `burstShots` of 3 adds two
        // weaker fans.
        for (int count = 1; count < ByRank(burstShots); ++count) {
            co_await Seconds(burstRate);
            // The drone may have stopped during the pause, and the rest of the burst must not fire
            // then.
            if (!attacking) co_return;
            FireFan({Hitting(burstDmgMul)});
        }
    }
};

/// Its shells explode where they hit or run out, stunning enemies and erasing their bullets.
class Drone7 final : public FanDrone<> {
public:
    void Describe(Fields& fields) override {
        FanDrone::Describe(fields);
        fields("targetLayer", targetLayer)("idExplosionFx", blast.idEffect);
    }

private:
    static constexpr std::array lockDuration{0.f, 1.f, 3.f, 5.f};
    static constexpr int secondHitRank = 4;
    static constexpr float secondaryDmgMul = 0.5f;

    void FireRound() override {
        const BulletCallback explode = Bind(this, &Drone7::Explode);
        FireFan({explode, explode});
    }

    void Explode(const Ref<Node>&, Vec2 position) {
        for (const auto& caught : blast.Detonate(position, targetLayer)) {
            const Ref<Node>& object = caught->node;
            // Whatever `targetLayer` lets the blast catch goes through all three calls, enemy or
            // bullet alike.
            HitEnemy(object);
            RevokeEnemyBullet(*object);
            DroneStunLock::TryStun(object, ByRank(lockDuration));
            if (RankEquipment() < secondHitRank) continue;
            // The second blast shows on an erased bullet too.
            blast.Show(object->Position());
            HitEnemy(object, secondaryDmgMul);
        }
    }

    /// Of the blast. The shells themselves go by the data's.
    LayerMask targetLayer;
    Blast blast{.idEffect = 90000, .radius = 2.5f};
};

REGISTER_COMPONENT(Drone1, Drone2, Drone3, Drone4, Drone7);
