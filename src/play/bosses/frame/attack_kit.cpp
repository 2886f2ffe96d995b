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

Routine AttackKit::IEAutoGunAttack(BulletData data, Spray spray) const {
    return IESprayGun(std::move(data), spray, {});
}

Routine AttackKit::IESpiralGunAttack(BulletData data, Spiral spiral) const {
    while (true) {
        float offset = 0;
        co_await BossFrame::IEBurst(spiral.rhythm, [&] {
            for (size_t index = 0; index < data.barrels.size(); ++index) {
                boss.FireFrom(data, data.barrels[index], index % 2 == 0 ? offset : -offset);
            }
            offset += spiral.angleStep;
        });
    }
}

Routine AttackKit::IEAutoGunCheckAttack(BulletData data, Cadence cadence) const {
    return IEBarrelByBarrel(data.barrels, cadence, [this, data](const Ref<Node>& barrel) {
        boss.FireAimed(data, barrel);
    });
}

Routine AttackKit::IEAutoGunCircleAttack(BulletData data, Spray spray) const {
    while (true) {
        for (const auto& barrel : data.barrels) {
            boss.Run(IEBarrelAttack(data, barrel, spray));
            co_await Seconds(spray.cadence.shotRate);
        }
        co_await Seconds(spray.cadence.turnRate);
    }
}

Routine AttackKit::IEGunFragmentAttack(BulletData data, BulletData fragment, Spray spray,
                                       Burst fan) const {
    const auto split = [=, this](Vec2 position) { BurstFragments(fragment, fan, position); };
    return IESprayGun(std::move(data), spray, Splitting(split));
}

Routine AttackKit::IEGunMultiFragmentAttack(BulletData data, std::vector<BulletData> fragments,
                                            Cadence cadence) const {
    const auto split = [=, this](Vec2 position) { BurstCirleFragments(fragments, trio, position); };
    return IESprayGun(std::move(data), {cadence}, Splitting(split));
}

Routine AttackKit::IEGunFragmentFormationAttack(BulletData data, BulletData formation,
                                                Spray spray) const {
    const auto split = [=, this](Vec2 position) { FireFormation(formation, position, 0, 0); };
    return IESprayGun(std::move(data), spray, Splitting(split));
}

Routine AttackKit::IEAutoGunFlowerAttack(BulletData data, float spd) const {
    for (const auto& barrel : data.barrels) {
        BossMuzzle::FlashAt(*barrel);
        FireFormation(data, barrel->Position(), barrel->Angle(), spd);
        co_await Seconds(formationWait);
    }
}

void AttackKit::BurstFragments(const BulletData& data, Burst fan, Vec2 position,
                               bool checkPlayer) const {
    const float centre = checkPlayer ? AimFrom(position) : straightDown;
    const Fan spread{fan.number, fan.number > 1 ? fan.angleRange / (fan.number - 1) : 0};
    boss.FireRing(data, position, spread.count, spread.step, centre + spread.OffsetOf(0));
}

void AttackKit::BurstCirleFragments(const std::vector<BulletData>& records, Burst ring,
                                    Vec2 position) const {
    const float step = ring.angleRange / ring.number;
    FireOptions options{.force = BulletForceType::Ally};
    float radius = firstRingRadius;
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
        if (owner && owner->node->IsShown()) split(position);
    };
    return {.onHit = onEnd, .onDestroy = onEnd};
}

Routine AttackKit::IEBarrelByBarrel(Barrels barrels, Cadence cadence, BarrelShot shoot) {
    while (true) {
        for (int volley = 0; volley < cadence.number; ++volley) {
            for (const auto& barrel : barrels) {
                shoot(barrel);
                co_await Seconds(cadence.barrelRate);
            }
            co_await Seconds(cadence.shotRate);
        }
        co_await Seconds(cadence.turnRate);
    }
}

Routine AttackKit::IESprayGun(BulletData data, Spray spray, FireOptions options) const {
    return IEBarrelByBarrel(data.barrels, spray.cadence, [=, this](const Ref<Node>& barrel) {
        FireAstray(data, barrel, spray, options);
    });
}

Routine AttackKit::IEBarrelAttack(BulletData data, Ref<Node> barrel, Spray spray) const {
    return BossFrame::IEBurst({spray.cadence.number, spray.cadence.barrelRate},
                              [=, this] { FireAstray(data, barrel, spray); });
}

void AttackKit::FireAstray(const BulletData& data, const Ref<Node>& barrel, const Spray& spray,
                           FireOptions options) const {
    const float offset = gameRandom.Range(-spray.randomAngle, spray.randomAngle);
    options.speed = data.speed + gameRandom.Range(-spray.rdSpd, spray.rdSpd);
    boss.FireFrom(data, barrel, offset, options);
}

void AttackKit::FireFormation(const BulletData& data, Vec2 position, float angle,
                              float drift) const {
    Bullet_Formation::Fire(data.id, position, boss.ShotOf(data, angle), drift, barrelShotZ);
}

}  // namespace Enemy
