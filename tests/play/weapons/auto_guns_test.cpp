// The guns that no gear item uses.

#include "engine/render/effects/stroke.h"
#include "play/projectiles/laser_hit_timer.h"
#include "play/weapons/auto_guns/player_fuselage.h"
#include "support/weapon_rig.h"

namespace {

const std::string fanData = R"(fan: {spacing: [0.1, 0]}, data: {asset: GunBulletData, damage: 100,
    bullets: ["@PoolingObjects/Bullets/BulletPlayer/MainGun/Bolt"], targetLayer: [Enemy],
    speedBullet: 10, lifeTime: 0.5, shotRate: 5, auto: true})";

using AutoGuns = WeaponRig;

TEST_F(AutoGuns, EachHitsForItsDamageAndStops) {
    const struct {
        std::string yaml;
        /// Of its first hit on a near target, and on one beside that; 0 for none.
        float near, beside = 0;
    } guns[] = {
        {"AutoGunBulletArranged: {allBarrelNumbers: [1, 2], " + fanData + "}", 130},
        {R"(
AutoGunSaw: {sawParent: Blade, sawPhysics: Blade, targetLayer: [Enemy]}
children: {Blade: {CircleCollider: {radius: 0.9}, SawPhysics: {}}})",
         40},
        {R"(
AutoGunParticle: {parentRotate: Turret, flameParticles: Turret, targetLayer: [Enemy],
  offsetAngle: -90, flashRotate: true}
children:
  Turret:
    FlameParticles: {}
    ParticleSystem: {sprite: fx/flame, rate: 9, speed: 5, spread: 0, collidesWith: [Enemy]})",
         40},
        {R"(
AutoGunLaserFixedTarget: {laser: Laser, targetLayer: [Enemy]}
children: {Laser: {Sprite: fx/streak}})",
         40},
        {R"(
AutoGunLightningBolt: {targetLayer: [Enemy], allLightningScript: Bolts/*}
children: {Bolts: {children: {Bolt: {extends: Effects/LightningBolt, copies: 3}}}})",
         40, 30},
        {R"(
AutoGunPlasma: {targetLayer: [Enemy], allLightningScript: Arcs/*}
children: {Arcs: {children: {Arc: {extends: Effects/LightningArc, copies: 3}}}})",
         40, 30},
        {R"(
SyncGunLaser: {targetLayer: [Enemy], parentPoints: .}
children: {Point: {}})",
         100 * LaserHitRate::DamageScale},
    };
    GunBulletData data;
    data.damage = 40;
    data.shotRate = 1;
    const auto near = Target({0, 2.5f});
    const auto beside = Target({3, 3});

    for (const auto& expected : guns) {
        SCOPED_TRACE(expected.yaml);
        const auto gun = MountWritten(expected.yaml);
        if (const auto mounted = gun->Get<IInitDataPath>()) mounted->InitData(&data, 1, 0, false);
        StartAttack(gun, 2);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(near->hits.empty() ? 0 : near->hits[0], expected.near);
        EXPECT_FLOAT_EQ(beside->hits.empty() ? 0 : beside->hits[0], expected.beside);

        StopAttack(gun);
        RunSeconds(1);
        near->Forget();
        beside->Forget();
        RunSeconds(5);
        EXPECT_TRUE(near->hits.empty());
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(AutoGuns, APlasmaChainThatLosesItsHeadIsSoughtAnewFromTheGun) {
    const auto head = Target({0, 2});
    const auto nextToHead = Target({0, 4});
    const auto nextToGun = Target({2.5f, 1});
    const auto gun = MountWritten(R"(
AutoGunPlasma: {targetLayer: [Enemy], allLightningScript: Arcs/*}
children: {Arcs: {children: {Arc: {extends: Effects/LightningArc, copies: 2}}}})");
    GunBulletData data;
    data.damage = 40;
    gun->Get<IInitDataPath>()->InitData(&data, 1, 0, false);
    StartAttack(gun);
    RunFrames(3);
    EXPECT_FLOAT_EQ(nextToHead->hits.at(0), 30);
    EXPECT_TRUE(nextToGun->hits.empty());

    head->SetCurrentHealth(0);
    nextToHead->Forget();
    RunFrames(3);
    EXPECT_FLOAT_EQ(nextToGun->hits.at(0), 40);
    EXPECT_FLOAT_EQ(nextToHead->hits.at(0), 30);
}

TEST_F(AutoGuns, AMissSplitsIntoThreeOnce) {
    StartAttack(MountWritten("AutoGunBulletArrangeFragments: {numberBullets: 1, " + fanData + "}"));
    RunSeconds(0.7f);
    std::vector<int> headings;
    for (const auto& bullet : Flying()) headings.push_back(RoundToInt(bullet->Angle()));
    std::ranges::sort(headings);
    EXPECT_EQ(headings, (std::vector{0, 15, 345}));

    RunSeconds(4);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(AutoGuns, TheSyncFanFiresUnasked) {
    const auto target = Target({0, 3}, 1);
    MountWritten("SyncGunBulletArranged: {damage: 7, " + fanData + "}");
    RunSeconds(1);
    EXPECT_EQ(target->hits, std::vector<float>(6, 7));
}

TEST_F(AutoGuns, ALooseLaserTakesAWholeLife) {
    const auto target = Target({0, 0.5f});
    const auto laser = MountWritten(R"(
BoxCollider: {}
Line: {}
Laser_Physics: {layerMask: [Enemy]}
AutoLaser: {line: ., alpha: 0.5})");
    RunFrames(3);
    EXPECT_EQ(target->hits.at(0), target->GetStartHealth());
    EXPECT_EQ(laser->Get<Line>()->color.a, 0.5f);
}

TEST_F(AutoGuns, TheChargedGunFiresAfterThreeSecondsOfHoldingStill) {
    const auto target = Target({0, 4}, 2);
    const auto charger = MountWritten(R"(
PlayerFuselage: {gunParent: ., progress: Fill, dataLaser: {gunType: Spare, data: {damage: 40}}}
children:
  Bar: {children: {Fill: {Sprite: fx/dash}}}
  Spare:
    active: false
    AutoGunLightningBolt: {targetLayer: [Enemy], allLightningScript: [Bolt]}
    children: {Bolt: {extends: Effects/LightningBolt}})")
                             ->Get<PlayerFuselage>();
    charger->Init(2);
    charger->OnHolding(true);
    RunSeconds(2.5f);
    EXPECT_TRUE(charger->node->Find("Bar")->IsActive());

    mount->Move({0.6f, 0});
    RunSeconds(2.9f);
    EXPECT_TRUE(target->hits.empty());
    RunSeconds(0.2f);
    EXPECT_EQ(target->hits.at(0), 40);
}

}  // namespace
