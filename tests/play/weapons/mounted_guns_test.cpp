// The guns that the hold-to-charge gun mounts, and the loose laser parts.

#include "engine/render/effects/stroke.h"
#include "play/projectiles/laser_hit_timer.h"
#include "play/weapons/data/weapon_data.h"
#include "support/weapon_rig.h"

namespace {

// Three copies of the bolt allow a chain of three links.
const std::string lightningBolts = R"(
AutoGunLightningBolt: {targetLayer: [Enemy], allLightningScript: Bolts/*}
children: {Bolts: {children: {Bolt: {extends: Effects/LightningBolt, copies: 3}}}})";
const std::string plasmaArcs = R"(
AutoGunPlasma: {targetLayer: [Enemy], allLightningScript: Arcs/*}
children: {Arcs: {children: {Arc: {extends: Effects/LightningArc, copies: 3}}}})";

// Hands guns written in YAML the shot data that a carrying gun would give them. A test changes the
// data first and then calls Arm, because the guns are given it there.
class MountedGuns : public WeaponRig {
protected:
    MountedGuns() {
        data.damage = 40;
        data.shotRate = 1;
    }

    // Mounts the gun and passes it the data if it takes any; a part without that interface is
    // mounted as it is. The last argument is the demo flag, so a test that needs a demo calls
    // InitData itself.
    Ref<Node> Arm(const std::string& yaml) {
        const auto gun = MountWritten(yaml);
        if (const auto mounted = gun->Get<IInitDataPath>()) mounted->InitData(&data, 1, 0, false);
        return gun;
    }

    GunBulletArrangeData data;
};

TEST_F(MountedGuns, EachHitsForItsDamageAndStops) {
    // The guns that take their damage from the data hit for 40. The chains give the target beside
    // it three quarters of that, 30. The synced laser ignores the 40 and deals 100 times the scale
    // of its hit rate.
    const struct {
        std::string yaml;
        /// Of its first hit on a near target, and on one beside that; 0 for none.
        float near, beside = 0;
    } guns[] = {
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
        {lightningBolts, 40, 30},
        {plasmaArcs, 40, 30},
        {R"(
SyncGunLaser: {targetLayer: [Enemy], allParentPoints: [.]}
children: {Point: {}})",
         100 * LaserHitRate::DamageScale},
    };
    // One stands straight ahead, the other about 4.2 away to the side, where only a chain reaches
    // it.
    const auto near = Target({0, 2.5f});
    const auto beside = Target({3, 3});

    for (const auto& expected : guns) {
        SCOPED_TRACE(expected.yaml);
        const auto gun = Arm(expected.yaml);
        StartAttack(gun, 2);
        RunSeconds(1);
        // Only the first hit counts, as the guns strike at different rates. A target without hits
        // is read as 0, which matches the expected 0.
        EXPECT_FLOAT_EQ(near->hits.empty() ? 0 : near->hits[0], expected.near);
        EXPECT_FLOAT_EQ(beside->hits.empty() ? 0 : beside->hits[0], expected.beside);

        StopAttack(gun);
        // Gives shots already on their way a second to finish. Whatever is recorded after the
        // records are cleared would come from a gun that failed to stop.
        RunSeconds(1);
        near->Forget();
        beside->Forget();
        RunSeconds(5);
        EXPECT_TRUE(near->hits.empty());
        EXPECT_TRUE(Flying().empty());
        gun->Destroy();
        // Destroy takes effect with the next frame, so the old gun is gone before the next one is
        // mounted.
        RunFrames(1);
    }
}

TEST_F(MountedGuns, TheSawIsOutBeforeItAttacksAndGrowsToItsCap) {
    const auto gun = Arm(R"(
AutoGunSaw: {sawParent: Blade, sawPhysics: Blade, targetLayer: [Enemy]}
children: {Blade: {CircleCollider: {radius: 0.9}, SawPhysics: {}}})");
    // The blade is already out after mounting, with no attack started. Only StopAttack hides it.
    EXPECT_TRUE(gun->Find("Blade")->IsActive());
    // The size grows by 0.1 a level from 2.689, so level 3 gives 2.989. Level 4 would give 3.089
    // and is held at 3, as is level 9.
    for (const auto& [level, size] : {std::pair{0, 2.689f}, {3, 2.989f}, {4, 3.0f}, {9, 3.0f}}) {
        StartAttack(gun, level);
        EXPECT_NEAR(gun->Find("Blade")->LocalScale().x, size, 1e-4f) << level;
    }
    StopAttack(gun);
    EXPECT_FALSE(gun->Find("Blade")->IsActive());
}

TEST_F(MountedGuns, ChainsWeakenByAQuarterAtEachLinkAndSearchInShrinkingCircles) {
    data.damage = 500;
    // The targets have a radius of 0.2, and reach is measured to their edge. One at 6.5 has its
    // edge at 6.3, beyond the 6 of the second link. In the third case the target at 5 takes the
    // second link although it is listed last, and the one at 5.5 is then too far for the third
    // link's 4.5. Plasma measures from the last target, so 9 is only 3 from the one at 6.
    const struct {
        std::string yaml;
        std::vector<Vec2> targets;
        /// Per physics step; 0 for a target out of the chain.
        std::vector<float> damage;
    } cases[] = {
        // From the gun, the second link reaches 6 and the third 4.5.
        {lightningBolts, {{0, 1}, {0, 4}, {0, 4.4f}}, {500, 375, 281.25f}},
        {lightningBolts, {{0, 1}, {0, 6.5f}}, {500, 0}},
        {lightningBolts, {{0, 1}, {0, 5.5f}, {0, 5}}, {500, 0, 375}},
        // The plasma hops from each target to the next.
        {plasmaArcs, {{0, 1}, {0, 6}, {0, 9}}, {500, 375, 281.25f}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.yaml);
        std::vector<Ref<DummyTarget>> targets;
        targets.reserve(expected.targets.size());
        for (const Vec2 offset : expected.targets) targets.push_back(Target(offset, 0.2f));
        const auto gun = Arm(expected.yaml);
        StartAttack(gun);
        RunFrames(3);
        for (size_t i = 0; i < targets.size(); ++i) {
            EXPECT_FLOAT_EQ(targets[i]->hits.empty() ? 0 : targets[i]->hits[0], expected.damage[i])
                << i;
            // Targets left standing would draw the chains of the next case.
            targets[i]->node->Destroy();
        }
        gun->Destroy();
        RunFrames(1);
    }
}

TEST_F(MountedGuns, AShieldOnTheWayEndsTheChainStepThere) {
    data.damage = 500;
    const auto shield = Target({0, 1}, 0.2f);
    shield->node->tag = "Shield";
    const auto behind = Target({0, 2});
    const auto second = Target({1.5f, 3});
    StartAttack(Arm(lightningBolts));
    RunFrames(3);
    // The shield takes a fifth of the 500. The chain stops with it: second gets nothing, though at
    // about 3.4 from the gun it is well within the second link's reach of 6.
    EXPECT_FLOAT_EQ(shield->hits.at(0), 100);
    EXPECT_TRUE(behind->hits.empty());
    EXPECT_TRUE(second->hits.empty());
}

// From the gun the head is nearest at 2, and from the head nextToHead is nearer, at 2 against
// about 2.7, so the first chain passes nextToGun by.
TEST_F(MountedGuns, APlasmaChainThatLosesItsHeadIsSoughtAnewFromTheGun) {
    const auto head = Target({0, 2});
    const auto nextToHead = Target({0, 4});
    const auto nextToGun = Target({2.5f, 1});
    // Two arcs instead of the shared three, since a third link could reach nextToGun and blur the
    // result.
    const auto gun = Arm(R"(
AutoGunPlasma: {targetLayer: [Enemy], allLightningScript: Arcs/*}
children: {Arcs: {children: {Arc: {extends: Effects/LightningArc, copies: 2}}}})");
    StartAttack(gun);
    RunFrames(3);
    EXPECT_FLOAT_EQ(nextToHead->hits.at(0), 30);
    EXPECT_TRUE(nextToGun->hits.empty());

    head->SetCurrentHealth(0);
    nextToHead->Forget();
    RunFrames(3);
    // Seen from the gun, nextToGun at about 2.7 is now closer than nextToHead at 4, so it becomes
    // the head and takes the full 40. A chain that merely moved up would have given the 40 to
    // nextToHead.
    EXPECT_FLOAT_EQ(nextToGun->hits.at(0), 40);
    EXPECT_FLOAT_EQ(nextToHead->hits.at(0), 30);
}

TEST_F(MountedGuns, TheFixedLaserFiresAFifthOfASecondInEachOneAndAFifthAndALossEndsIt) {
    const auto target = Target({0, 3});
    const auto gun = Arm(R"(
AutoGunLaserFixedTarget: {laser: Laser, targetLayer: [Enemy], checkRange: 8}
children: {Laser: {Sprite: fx/streak}})");
    StartAttack(gun);
    RunSeconds(2.4f);
    // Two firings of ten physics steps each.
    EXPECT_NEAR(target->hits.size(), 20, 2);

    target->Forget();
    RunSeconds(0.1f);
    target->SetCurrentHealth(0);
    // The target is lost at about 2.5 s. The other one stays unhurt until 3.4 s and is hit before
    // 3.7 s, so the beam does not pass straight over to it but waits for the next firing.
    const auto other = Target({0, 4});
    RunSeconds(0.9f);
    EXPECT_TRUE(other->hits.empty());
    RunSeconds(0.3f);
    EXPECT_FALSE(other->hits.empty());
}

TEST_F(MountedGuns, SyncLasersAimAtTheNearestTargetOrStraightUp) {
    const auto gun = Arm(R"(
SyncGunLaser: {targetLayer: [Enemy], allParentPoints: [Points]}
children: {Points: {children: {Left: {at: [-1, 0]}, Right: {at: [1, 0]}}}})");
    StartAttack(gun);
    RunFrames(2);
    auto lasers = Flying();
    ASSERT_EQ(lasers.size(), 2u);
    for (const auto& laser : lasers) {
        // With nothing to aim at, the lasers keep the angle 0, which points straight up.
        EXPECT_EQ(laser->Angle(), 0);
        EXPECT_FLOAT_EQ(laser->LocalScale().x, 0.35f);
    }
    mount->Move({0.5f, 0});
    RunFrames(1);
    // The order of the lasers is not known, so the checks use their distance and their sum. After
    // the move they stand at -0.5 and 1.5, which gives 2 and 1.
    EXPECT_NEAR(std::abs(lasers[0]->Position().x - lasers[1]->Position().x), 2, 1e-4f);
    EXPECT_NEAR(lasers[0]->Position().x + lasers[1]->Position().x, 1, 1e-4f);
    RunSeconds(1);
    EXPECT_TRUE(Flying().empty());

    Target({-1, 5});
    // This gun is not automatic and fires once for each start, so it has to be stopped and started
    // to aim at the new target.
    StopAttack(gun);
    StartAttack(gun);
    RunFrames(2);
    lasers = Flying();
    ASSERT_EQ(lasers.size(), 2u);
    for (const auto& laser : lasers) {
        // Measured from each laser's own place, so the two angles differ. The target was placed
        // from the fixed mountPoint and not from the moved mount.
        const Vec2 toTarget = mountPoint + Vec2{-1, 5} - laser->Position();
        EXPECT_NEAR(laser->Angle(), HeadingOf(toTarget), 1e-3f);
    }
}

TEST_F(MountedGuns, SyncLasersFireAgainOnTheirTimerOnlyForAnAutomaticGunOrADemo) {
    const struct {
        // Shots at 0, 1.5 and 3 s make three firings; a gun that does not repeat makes one.
        bool isAuto, demo;
        /// In 3.3 s, a laser lasting a second and one leaving every 1.5 s.
        int firings;
    } cases[] = {{false, false, 1}, {true, false, 3}, {false, true, 3}};
    data.shotRate = 1.5f;
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message()
                     << "auto " << expected.isAuto << ", demo " << expected.demo);
        data.isAuto = expected.isAuto;
        const auto gun = MountWritten(R"(
SyncGunLaser: {targetLayer: [Enemy], allParentPoints: [.]}
children: {Point: {}})");
        gun->Get<IInitDataPath>()->InitData(&data, 1, 0, expected.demo);
        StartAttack(gun);
        int firings = 0;
        bool wasOut = false;
        // Counts the frames in which a laser appears after one without any. That works because a
        // laser lasts one second and leaves a gap of half a second before the next.
        for (const float end = Time::Now() + 3.3f; Time::Now() < end;) {
            const bool isOut = !Flying().empty();
            firings += isOut && !wasOut;
            wasOut = isOut;
            RunFrames();
        }
        EXPECT_EQ(firings, expected.firings);
        gun->Destroy();
        // The laser that left at 3 s may still be out. It has to end here, or the next case would
        // count it as a firing of its own.
        RunSeconds(1.1f);
    }
}

TEST_F(MountedGuns, ALooseLaserTakesAWholeLife) {
    const auto target = Target({0, 0.5f});
    const auto laser = MountWritten(R"(
BoxCollider: {}
Line: {}
Laser_Physics: {layerMask: [Enemy]}
AutoLaser: {line: ., alpha: 0.5})");
    RunFrames(3);
    // This laser is given no shot data, and its first hit equals the health that the target
    // started with.
    EXPECT_EQ(target->hits.at(0), target->GetStartHealth());
    EXPECT_EQ(laser->Get<Line>()->color.a, 0.5f);
}

}  // namespace
