// The guns that no gear item uses.

#include "play/projectiles/laser_hit_timer.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/weapon_interfaces.h"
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

}  // namespace
