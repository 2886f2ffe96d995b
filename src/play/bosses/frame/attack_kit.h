#pragma once

#include "play/bosses/frame/boss_frame.h"

namespace Enemy {

/// `number` volleys and a pause, with the seconds to wait after each barrel's shot, after each
/// volley and after them all. A wait of 0 lasts a frame.
struct Cadence {
    int number = 1;
    float barrelRate = 0;
    float shotRate = 0;
    float turnRate = 0;
};

/// A cadence, and how far each shot may stray in degrees and in speed.
struct Spray {
    Cadence cadence;
    float randomAngle = 0;
    float rdSpd = 0;
};

/// All barrels at once, turning by `angleStep` with each volley: every other one the other way.
struct Spiral {
    Rhythm rhythm;
    float angleStep = 0;
};

/// `number` bullets over `angleRange` degrees.
struct Burst {
    int number = 0;
    float angleRange = 0;
    /// Whether a ring starts at a random heading.
    bool isTurned = true;
};

/// Ready-made guns and splits. A boss keeps one as a member: `AttackKit kit{*this}`. The guns fire
/// until they are stopped; a carrier splits once, where it hits or where its flight ends.
class AttackKit {
public:
    explicit AttackKit(BossFrame& owner) : boss(owner) {}

    Routine IEAutoGunAttack(BulletData bulletData, Spray spray) const;
    Routine IESpiralGunAttack(BulletData bulletData, Spiral spiral) const;
    /// Every shot at the ship.
    Routine IEAutoGunCheckAttack(BulletData bulletData, Cadence cadence) const;
    /// Sets off its barrels one after the other; each then fires `number` shots, even past a stop.
    Routine IEAutoGunCircleAttack(BulletData bulletData, Spray spray) const;
    /// Carriers that split into a downward fan.
    Routine IEGunFragmentAttack(BulletData bulletData, BulletData bulletFragment, Spray spray,
                                Burst fan) const;
    /// Carriers that split into three bullets of each record.
    Routine IEGunMultiFragmentAttack(BulletData bulletData, std::vector<BulletData> bulletFragments,
                                     Cadence cadence) const;
    /// Carriers that turn into a standing formation.
    Routine IEGunFragmentFormationAttack(BulletData bulletData, BulletData bulletFragment,
                                         Spray spray) const;
    /// One formation from each barrel, drifting along it at `spd`; then it ends.
    Routine IEAutoGunFlowerAttack(BulletData bulletData, float spd) const;

    /// A fan that includes both its ends, centred straight down or on the ship.
    void BurstFragments(const BulletData& bulletData, Burst fan, Vec2 position,
                        bool checkPlayer = false) const;
    /// A ring of each record. All deal the first record's damage.
    void BurstCirleFragments(const std::vector<BulletData>& records, Burst ring,
                             Vec2 position) const;
    /// Options for a carrier that calls `split` at its end, unless the boss has gone by then.
    FireOptions Splitting(std::function<void(Vec2 position)> split) const;

private:
    using BarrelShot = std::function<void(const Ref<Node>& barrel)>;

    static Routine IEBarrelByBarrel(Barrels barrels, Cadence cadence, BarrelShot shoot);
    Routine IESprayGun(BulletData bulletData, Spray spray, FireOptions options) const;
    Routine IEBarrelAttack(BulletData bulletData, Ref<Node> barrel, Spray spray) const;
    void FireAstray(const BulletData& bulletData, const Ref<Node>& barrel, const Spray& spray,
                    FireOptions options = {}) const;
    void FireFormation(const BulletData& bulletData, Vec2 position, float angle, float drift) const;

    BossFrame& boss;
};

}  // namespace Enemy
