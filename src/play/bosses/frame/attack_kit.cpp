/*
 * Builds a boss's guns from shared loops and gives carriers the callbacks that split them. Spray
 * and aimed guns pass a shot function to IEBarrelByBarrel, which owns the timing, while FireAstray
 * adds the random stray. A split runs from the carrier's own callback, perhaps after the gun's
 * routine has stopped. That is why routines and callbacks hold copies of the bullet records, and
 * why the boss is tested before a split.
 */
#include "play/bosses/frame/attack_kit.h"

#include "play/bosses/parts/boss_muzzle.h"
#include "play/projectiles/carriers/bullet_formation.h"

namespace Enemy {

namespace {

constexpr float straightDown = -180;
constexpr Burst trio{3, 360};
constexpr float firstRingRadius = 0.5f;
constexpr float ringLift = 0.1f;
constexpr float formationWait = 0.2f;

}  // namespace

Routine AttackKit::IEAutoGunAttack(BulletData bulletData, Spray spray) const {
    return IESprayGun(std::move(bulletData), spray, {});
}

Routine AttackKit::IESpiralGunAttack(BulletData bulletData, Spiral spiral) const {
    while (true) {
        // Each burst starts again at the barrels' own heading. With a step of 11, the third volley
        // leaves at 22 degrees from even barrels and -22 from odd ones. The lambda may capture by
        // reference because this frame waits for the burst.
        float offset = 0;
        co_await BossFrame::IEBurst(spiral.rhythm, [&] {
            for (size_t index = 0; index < bulletData.barrels.size(); ++index) {
                boss.FireFrom(bulletData, bulletData.barrels[index],
                              index % 2 == 0 ? offset : -offset);
            }
            offset += spiral.angleStep;
        });
    }
}

Routine AttackKit::IEAutoGunCheckAttack(BulletData bulletData, Cadence cadence) const {
    return IEBarrelByBarrel(
        bulletData.barrels, cadence,
        [this, bulletData](const Ref<Node>& barrel) { boss.FireAimed(bulletData, barrel); });
}

Routine AttackKit::IEAutoGunCircleAttack(BulletData bulletData, Spray spray) const {
    while (true) {
        for (const auto& barrel : bulletData.barrels) {
            // Not awaited, so the barrels overlap. Here shotRate is the wait between barrels and
            // barrelRate the one between a barrel's own shots: 6 shots 0.8 seconds apart take 4
            // seconds from first to last.
            boss.Run(IEBarrelAttack(bulletData, barrel, spray));
            co_await Seconds(spray.cadence.shotRate);
        }
        co_await Seconds(spray.cadence.turnRate);
    }
}

Routine AttackKit::IEGunFragmentAttack(BulletData bulletData, BulletData bulletFragment,
                                       Spray spray, Burst fan) const {
    const auto split = [=, this](Vec2 position) { BurstFragments(bulletFragment, fan, position); };
    return IESprayGun(std::move(bulletData), spray, Splitting(split));
}

Routine AttackKit::IEGunMultiFragmentAttack(BulletData bulletData,
                                            std::vector<BulletData> bulletFragments,
                                            Cadence cadence) const {
    const auto split = [=, this](Vec2 position) {
        BurstCirleFragments(bulletFragments, trio, position);
    };
    return IESprayGun(std::move(bulletData), {cadence}, Splitting(split));
}

Routine AttackKit::IEGunFragmentFormationAttack(BulletData bulletData, BulletData bulletFragment,
                                                Spray spray) const {
    const auto split = [=, this](Vec2 position) { FireFormation(bulletFragment, position, 0, 0); };
    return IESprayGun(std::move(bulletData), spray, Splitting(split));
}

Routine AttackKit::IEAutoGunFlowerAttack(BulletData bulletData, float spd) const {
    for (const auto& barrel : bulletData.barrels) {
        BossMuzzle::FlashAt(*barrel);
        FireFormation(bulletData, barrel->Position(), barrel->Angle(), spd);
        co_await Seconds(formationWait);
    }
}

void AttackKit::BurstFragments(const BulletData& bulletData, Burst fan, Vec2 position,
                               bool checkPlayer) const {
    const float centre = checkPlayer ? AimFrom(position) : straightDown;
    // Both ends count, so 6 bullets have 5 gaps: over 160 degrees that is 32 each, from -260 to
    // -100. A single bullet gets step 0, which avoids a division by zero.
    const Fan spread{fan.number, fan.number > 1 ? fan.angleRange / (fan.number - 1) : 0};
    boss.FireRing(bulletData, position, spread.count, spread.step, centre + spread.OffsetOf(0));
}

void AttackKit::BurstCirleFragments(const std::vector<BulletData>& records, Burst ring,
                                    Vec2 position) const {
    // A full ring closes on itself, so the range is divided by the count and not by the gaps: 3
    // bullets over 360 degrees lie 120 apart.
    const float step = ring.angleRange / ring.number;
    FireOptions options{.force = BulletForceType::Ally};
    float radius = firstRingRadius;
    // A copy, so the shared damage doesn't change the caller's record. With no records the loop is
    // skipped and front() isn't reached.
    for (BulletData record : records) {
        record.damage = records.front().damage;
        options.z -= ringLift;
        const float turn = ring.isTurned ? gameRandom.Range(0.f, step) : 0;
        for (int shot = 0; shot < ring.number; ++shot) {
            const float angle = step * shot;
            boss.Fire(record, position + HeadingVector(angle) * radius, turn + angle, options);
        }
        radius = 0;
    }
}

FireOptions AttackKit::Splitting(std::function<void(Vec2)> split) const {
    const auto onEnd = [owner = Ref<BossFrame>(&boss), split](const Ref<Node>&, Vec2 position) {
        // A carrier can outlive the boss, and the split uses the kit inside it, so the boss is
        // tested first.
        if (owner && owner->node->IsShown()) split(position);
    };
    return {.onHit = onEnd, .onDestroy = onEnd};
}

Routine AttackKit::IEBarrelByBarrel(Barrels barrels, Cadence cadence, BarrelShot shoot) {
    while (true) {
        for (int volley = 0; volley < cadence.number; ++volley) {
            for (const auto& barrel : barrels) {
                shoot(barrel);
                // The waits add up: the last barrel is followed by barrelRate and shotRate, and in
                // the last volley by turnRate as well.
                co_await Seconds(cadence.barrelRate);
            }
            co_await Seconds(cadence.shotRate);
        }
        co_await Seconds(cadence.turnRate);
    }
}

Routine AttackKit::IESprayGun(BulletData bulletData, Spray spray, FireOptions options) const {
    return IEBarrelByBarrel(bulletData.barrels, spray.cadence, [=, this](const Ref<Node>& barrel) {
        FireAstray(bulletData, barrel, spray, options);
    });
}

Routine AttackKit::IEBarrelAttack(BulletData bulletData, Ref<Node> barrel, Spray spray) const {
    return BossFrame::IEBurst({spray.cadence.number, spray.cadence.barrelRate},
                              [=, this] { FireAstray(bulletData, barrel, spray); });
}

void AttackKit::FireAstray(const BulletData& bulletData, const Ref<Node>& barrel,
                           const Spray& spray, FireOptions options) const {
    // Both draws are fresh for each shot. With speed 8 and rdSpd 1 it flies at 7 to 9. The options
    // are a copy, so this speed doesn't carry over to the next shot.
    const float offset = gameRandom.Range(-spray.randomAngle, spray.randomAngle);
    options.speed = bulletData.speed + gameRandom.Range(-spray.rdSpd, spray.rdSpd);
    boss.FireFrom(bulletData, barrel, offset, options);
}

void AttackKit::FireFormation(const BulletData& bulletData, Vec2 position, float angle,
                              float drift) const {
    Bullet_Formation::Fire(bulletData.id, position, boss.ShotOf(bulletData, angle), drift,
                           barrelShotZ);
}

}  // namespace Enemy
