// The guns that no gear item uses.

#include "play/projectiles/laser_hit_timer.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/weapon_interfaces.h"
#include "support/weapon_rig.h"

namespace {

using AutoGuns = WeaponRig;

TEST_F(AutoGuns, EachHitsForItsDamageAndStops) {
    const struct {
        std::string yaml;
        /// Of its first hit on a near target, and on one beside that; 0 for none.
        float near, beside = 0;
    } guns[] = {
        {R"(
SyncGunLaser: {targetLayer: [Enemy], parentPoints: .}
children: {Point: {}})",
         100 * LaserHitRate::DamageScale},
    };
    // Goes only to guns that take their data from outside. The laser's expected damage builds on
    // 100, not on this 40.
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
        // A target without hits reads as 0, so an expected 0 means that it was not struck. Only
        // the first hit is compared, as a gun may strike many times in the second.
        EXPECT_FLOAT_EQ(near->hits.empty() ? 0 : near->hits[0], expected.near);
        EXPECT_FLOAT_EQ(beside->hits.empty() ? 0 : beside->hits[0], expected.beside);

        StopAttack(gun);
        // Gives shots already on their way time to land before the records are cleared. Hits in
        // the 5 s that follow would then mean that the gun is still firing.
        RunSeconds(1);
        near->Forget();
        beside->Forget();
        RunSeconds(5);
        EXPECT_TRUE(near->hits.empty());
        EXPECT_TRUE(Flying().empty());
    }
}

}  // namespace
