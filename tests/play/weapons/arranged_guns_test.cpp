// The plain fan guns that a weapon template may carry.

#include "support/weapon_rig.h"

namespace {

// Shared by the guns below, each of which adds its own fields in front. A bullet flies 10 * 0.5 =
// 5 units before it expires, and shotRate is the pause between shots, here 5 s.
const std::string fanData = R"(fan: {spacing: [0.1, 0]}, data: {asset: GunBulletData, damage: 100,
    bullets: ["@PoolingObjects/Bullets/BulletPlayer/MainGun/Bolt"], targetLayer: [Enemy],
    speedBullet: 10, lifeTime: 0.5, shotRate: 5, auto: true})";

using ArrangedGuns = WeaponRig;

TEST_F(ArrangedGuns, TheFanFiresOnlyWhileAttackingAsManyAsItsLevelGivesAndHitsHarderForIt) {
    // Levels outside the list take its nearest end: 25 gives the last entry, 5, and -1 the first,
    // 1. A plain numberBullets has no list to look in and gives 4.
    const struct {
        const char* fields;
        int level;
        size_t bullets;
    } cases[] = {
        {"allBarrelNumbers: [1, 2, 3, 4, 5]", 25, 5},
        {"allBarrelNumbers: [1, 2, 3, 4, 5]", -1, 1},
        {"numberBullets: 4", 2, 4},
    };
    const auto target = Target({0, 2.5f}, 1);
    for (const auto& [fields, level, bullets] : cases) {
        SCOPED_TRACE(fields);
        const auto gun =
            MountWritten(fmt::format("AutoGunBulletArranged: {{{}, {}}}", fields, fanData));
        RunSeconds(1);
        EXPECT_TRUE(Flying().empty()) << "not before it attacks";

        StartAttack(gun, level);
        // A single frame lets one volley out, so the number in the air is the size of the fan.
        RunFrames(1);
        EXPECT_EQ(Flying().size(), bullets);
        StopAttack(gun);
        RunSeconds(6);
        EXPECT_TRUE(Flying().empty()) << "nor after";
        // Level 2 raises the 100 damage to 130. Each bullet of the one volley lands once.
        if (level == 2) EXPECT_EQ(target->hits, std::vector<float>(bullets, 130));
        target->Forget();
        gun->DestroyNow();
    }
}

TEST_F(ArrangedGuns, AMissSplitsIntoThreeOnceAndAHitDoesNot) {
    StartAttack(MountWritten("AutoGunBulletArrangeFragments: {numberBullets: 1, " + fanData + "}"));
    // The bullet expires at 0.5 s, so at 0.7 s its three pieces are flying straight on and 15
    // degrees to either side, 345 being -15.
    RunSeconds(0.7f);
    std::vector<int> headings;
    for (const auto& bullet : Flying()) headings.push_back(RoundToInt(bullet->Angle()));
    std::ranges::sort(headings);
    EXPECT_EQ(headings, (std::vector{0, 15, 345}));
    RunSeconds(4);
    EXPECT_TRUE(Flying().empty());

    const auto target = Target({0, 3});
    // The next shot falls due about 5 s after the first, inside this wait. It strikes the target
    // at 3 units, before it could expire and split.
    RunSeconds(5);
    EXPECT_EQ(target->hits, std::vector<float>{100});
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ArrangedGuns, TheSyncFanFiresUnaskedAndAtOnceWhenStarted) {
    const auto target = Target({0, 3}, 1);
    // The gun's own damage of 7 wins over the 100 in its data. Nobody calls StartAttack before the
    // first six hits.
    const auto gun = MountWritten("SyncGunBulletArranged: {damage: 7, " + fanData + "}");
    RunSeconds(1);
    EXPECT_EQ(target->hits, std::vector<float>(6, 7));

    StartAttack(gun);
    RunSeconds(1);
    // The hits were not cleared, so these 12 are the first six and six more from the second after
    // the start.
    EXPECT_EQ(target->hits, std::vector<float>(12, 7));
}

}  // namespace
