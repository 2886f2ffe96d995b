/*
 * Fires the main guns on a test rig and checks what reaches dummy targets, from the spread of a
 * fan to the order in which lightning picks its victims. The tests mount a gun, start its attack
 * at a level, let frames or seconds of game time pass and then read the hits that the targets have
 * gathered. Those records and the bullets in flight outlast a single step, so tests that loop over
 * cases clear them between rounds. The last tests drive a whole ship, whose weapon switches and
 * ranks call up ghosts that fire beside it.
 */
#include "app/events.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/bolt.h"
#include "engine/scene/scenes.h"
#include "play/projectiles/lightning/lightning.h"
#include "play/run/game_setup.h"
#include "play/ship/player_attack.h"
#include "play/weapons/check_target.h"
#include "play/weapons/ghosts/main_gun_ghost.h"
#include "support/weapon_rig.h"

namespace {

class MainGuns : public WeaponRig {
protected:
    // Waits for the first bullets and sorts them from left to right, so front() is the leftmost
    // and back() the rightmost. The list is empty if none came in time, so a caller must check its
    // size before using either end.
    std::vector<Ref<Node>> FirstShot() const {
        RunUntil([&] { return !Flying("PlayerBullet").empty(); });
        auto bullets = Flying("PlayerBullet");
        std::ranges::sort(bullets, {},
                          [](const Ref<Node>& bullet) { return bullet->Position().x; });
        return bullets;
    }
};

TEST_F(MainGuns, AFanWaitsOnePeriodThenSpreadsAsManyBulletsAsItsLevelGives) {
    for (const auto [level, count] : {std::pair{-1, 3}, {1, 4}, {6, 9}, {12, 11}}) {
        const auto gun = Mount(1000);
        StartAttack(gun, level);
        // Five frames are shorter than the gun's first period, so nothing may have left yet.
        RunFrames(5);
        EXPECT_TRUE(Flying().empty());

        const auto bullets = FirstShot();
        ASSERT_EQ(std::ssize(bullets), count);
        // The outermost bullets mirror each other about x = 0, and the leftmost one leans to the
        // left.
        EXPECT_NEAR(bullets.front()->Position().x, -bullets.back()->Position().x, 1e-4f);
        EXPECT_LT(bullets.front()->Up().x, 0);
        gun->DestroyNow();
        // Lets the bullets of this round leave. Any still flying would break the empty check of
        // the next level and be counted in its fan.
        RunSeconds(2);
    }
}

TEST_F(MainGuns, TheOverdriveHoldsFireAndBulletsInFlightTakeTheNewMode) {
    bool mayFire = false;
    setup.isCanAttack = [&] { return mayFire; };
    const auto target = Target({0, 8}, 2);
    const auto gun = Mount(1000);
    StartAttack(gun);
    RunSeconds(1);
    EXPECT_TRUE(Flying().empty());

    mayFire = true;
    // One frame is enough once the gate opens: the gun has waited out its period meanwhile and
    // does not start it again.
    RunFrames(1);
    EXPECT_EQ(Flying().size(), 3u);
    // The mode changes while the three bullets are on their way, and the gun then goes, so all
    // three hits of 245 come from bullets fired before the change.
    gun->Get<IGunSuper>()->SetSuper(true);
    gun->DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(target->hits, std::vector<float>(3, 245));
}

TEST_F(MainGuns, DartsSeekOnlyABossThatHasAppeared) {
    const auto boss = Target({4, 11}, 1);
    StartAttack(Mount(1009));
    RunSeconds(2);
    EXPECT_TRUE(boss->hits.empty());

    // The event carries the boss's node. Until it is posted the darts leave the boss alone, though
    // it stands in the same place throughout.
    Events::Post(EventID::BossAppear, boss->node);
    RunSeconds(2);
    EXPECT_GT(boss->hits.size(), 4u);
}

TEST_F(MainGuns, FlamesTurnToTheNearestEnemyThatIsNoShieldAndSetItBurning) {
    // The shield is the closest at 2, then near at about 4.5 and far at about 6.4. Choosing by
    // distance alone would pick the shield.
    Target({0, 2})->node->tag = "Shield";
    const auto far = Target({-4, 5});
    const auto near = Target({4, 2});
    const auto gun = Mount(1001);
    StartAttack(gun);
    RunSeconds(2);
    EXPECT_EQ(gun->Get<CheckTarget>()->CurrentTarget(), near->node);
    EXPECT_GT(near->burnt, 0);
    EXPECT_TRUE(far->hits.empty());

    // Without health the nearest enemy no longer counts as a target, and the flames go over to the
    // far one.
    near->SetCurrentHealth(0);
    RunSeconds(2);
    EXPECT_FALSE(far->hits.empty());
}

TEST_F(MainGuns, TheSawKeepsUpWithItsGunAndEatsBulletsOnlyWhileOut) {
    const auto gun = Mount(1004);
    StartAttack(gun);
    RunFrames(2);
    mount->Move({3, 0});
    RunFrames(1);
    // The mount moved by 3 and the blade has come 2.5 after one frame, so it trails by half a unit
    // instead of jumping along.
    EXPECT_NEAR(gun->Find("Blade")->Position().x, 2.5f, 1e-3f);

    const auto eaten = EnemyBullet({3, 3});
    RunFrames(3);
    EXPECT_FALSE(eaten->IsActive());

    StopAttack(gun);
    // Laid at the same place as the eaten one, so only the stopped attack can make the difference.
    const auto spared = EnemyBullet({3, 3});
    RunFrames(3);
    EXPECT_TRUE(spared->IsActive());
}

TEST_F(MainGuns, LightningSharesItsBoltsOutPassesShieldsAndWeakensInTheSlowZone) {
    GameSetup::GameMode = GameMode::Campaign;
    // Distances from the mount are 1.5 for the shield, about 3.2 for nearest, 5.4 for second and
    // 7.8 for beyond, which is out of reach.
    const auto shield = Target({0, 1.5f});
    shield->node->tag = "Shield";
    const auto second = Target({-2, 5});
    const auto nearest = Target({1, 3});
    const auto beyond = Target({0, 7.8f});
    const auto gun = Mount(1005);
    StartAttack(gun);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(nearest->hits.at(0), 800);
    EXPECT_TRUE(second->hits.empty());

    // At this level the second target is struck as well, and the nearest twice as often: 20 hits
    // there go with 10 here. The tolerance of 2 covers a volley cut off by the end of the three
    // seconds. Only nearest needs to forget, as second has no hits so far.
    gun->Get<IPowerUpLevel>()->SetPowerUpLevel(3);
    nearest->Forget();
    RunSeconds(3);
    EXPECT_NEAR(nearest->hits.size(), 2 * second->hits.size(), 2);
    EXPECT_TRUE(beyond->hits.empty());
    EXPECT_TRUE(shield->hits.empty());
}

TEST_F(MainGuns, LightningWithNothingInRangeReachesTowardTheNearestEnemyAsFarAsItStrikes) {
    constexpr float range = 6.8f;
    // Reads both ends of each bolt that is emitting at the moment of the call, so it is called
    // afresh after every change.
    const auto ends = [] {
        std::vector<std::pair<Vec2, Vec2>> drawn;
        for (const auto& bolt : Scenes::FindAll<LightningBolt>()) {
            if (bolt->lightningBolt->emitting) {
                drawn.emplace_back(bolt->rayMuzzle->Position(), bolt->rayImpact->Position());
            }
        }
        return drawn;
    };
    const auto gun = Mount(1005);
    StartAttack(gun);
    RunFrames(2);
    ASSERT_FALSE(ends().empty());
    // With no enemy about, the bolts stay shorter than 6.8 / 1.4, about 4.86.
    for (const auto& [start, end] : ends()) EXPECT_LT(Distance(start, end), range / 1.4f);

    // Both stand beyond the range of 6.8, at about 9.8 and 11.2 from the mount.
    const auto nearer = Target({4, 9});
    const auto farther = Target({-5, 10});
    RunFrames(2);
    for (const auto& [start, end] : ends()) {
        // The distance left to the enemy is the whole distance less the range only if the end lies
        // on the straight line to it. A bolt of the right length in another direction would fail
        // the second check.
        EXPECT_NEAR(Distance(start, end), range, 1e-3f);
        EXPECT_NEAR(Distance(end, nearer->node->Position()),
                    Distance(start, nearer->node->Position()) - range, 1e-3f);
    }
    EXPECT_TRUE(nearer->hits.empty());

    // Brings it to {0, 5}, within range, while the farther one stays out.
    nearer->node->Move({-4, -4});
    RunSeconds(1);
    EXPECT_FALSE(nearer->hits.empty());
    EXPECT_TRUE(farther->hits.empty());
}

// The sets One, Two and Three hold as many bolts as their names say, and Super holds two. The two
// damages differ, so a first hit of 100 or 200 tells which shot data was used.
const std::string olderLightning = R"(
MainGun6:
  shotData: {damage: 100, targetLayer: [Enemy]}
  shotDataSuper: {damage: 200, targetLayer: [Enemy]}
  allLightningScript1: One/*
  allLightningScript2: Two/*
  allLightningScript3: Three/*
  allLightningSuperScript: Super/*
children:
  One: {children: {Bolt: {extends: Effects/LightningBolt}}}
  Two: {children: {Bolt: {extends: Effects/LightningBolt, copies: 2}}}
  Three: {children: {Bolt: {extends: Effects/LightningBolt, copies: 3}}}
  Super: {children: {Bolt: {extends: Effects/LightningBolt, copies: 2}}})";

/// The bolts that strike or flicker.
std::vector<Ref<Node>> Lit(const Ref<Node>& gun) {
    std::vector<Ref<Node>> lit;
    for (const auto& bolt : gun->GetAllInChildren<LightningBolt>()) {
        if (bolt->IsActived()) lit.push_back(bolt->node);
    }
    return lit;
}

// Each link deals three quarters of the one before: 100, 75, 56.25, or 200 and 150 in super mode.
// At level 5 the first and third links both strike near, which therefore records 100 and 56.25,
// while far records the 75 between them.
TEST_F(MainGuns, TheOlderLightningStrikesWithItsLevelsSetEachLinkSoughtCloserAndWeaker) {
    // Their edges lie 3.25 and 4.5 from where the bolts start.
    const auto near = Target({0, 4});
    const auto far = Target({5, 0});
    const struct {
        int level;
        bool isSuper;
        std::vector<float> near, far;
    } cases[] = {
        {0, false, {100}, {}},
        {3, false, {100}, {75}},
        // The third link is sought within 4.67, finds nothing and wraps round to the first.
        {5, false, {100, 56.25f}, {75}},
        {0, true, {200}, {150}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level + 10 * expected.isSuper);
        const auto gun = MountWritten(olderLightning);
        gun->Get<IGunSuper>()->SetSuper(expected.isSuper);
        StartAttack(gun, expected.level);
        RunFrames(5);
        EXPECT_EQ(near->hits, expected.near);
        EXPECT_EQ(far->hits, expected.far);
        // Every hit has one lit bolt, three at level 5, so a bolt lit in another set would make
        // the count too high.
        EXPECT_EQ(Lit(gun).size(), expected.near.size() + expected.far.size())
            << "only the bolts of one set";

        StopAttack(gun);
        RunFrames(2);
        for (const auto& bolt : Lit(gun)) {
            const Vec2 end = bolt->Get<LightningBolt>()->rayImpact->Position() - mountPoint;
            EXPECT_GT(end.y, 0.25f) << "an idle bolt flickers above the gun";
            EXPECT_LT(end.Length(), 4);
        }
        // The hits are compared as whole lists, so those of this case must not stay for the next.
        near->Forget();
        far->Forget();
        gun->DestroyNow();
    }
}

TEST_F(MainGuns, TheOlderLightningIsCaughtByAShieldThatHoldsBackTheOtherBolts) {
    const auto gun = MountWritten(olderLightning);
    const auto target = Target({0, 5});
    StartAttack(gun, 3);
    RunFrames(10);
    // Level 3 has two links. The second finds no other target and wraps round to the same one,
    // which takes 100 and then 75.
    EXPECT_EQ(target->hits, (std::vector<float>{100, 75}));

    const auto shield = Target({0, 3});
    shield->node->tag = "Shield";
    RunFrames(10);
    EXPECT_EQ(target->hits.size(), 2u);
    // The shield takes one hit of a fifth of the 100 damage, and the second bolt adds nothing
    // while the first is caught.
    EXPECT_EQ(shield->hits, std::vector<float>{20});

    // The set that the level leaves behind does not go on striking where it last did.
    gun->Get<IAttack>()->UpdateLevel(0);
    RunFrames(2);
    // Comparing the whole list also proves that both bolts of set Two have gone dark.
    EXPECT_EQ(Lit(gun), std::vector{gun->Find("One/Bolt")});
}

TEST_F(MainGuns, ADetachedPartIsHiddenWithItsOwnerAndGoesWithIt) {
    const auto owner = Build("children: {Part: {PointChild: {objParent: ..}}}");
    const auto part = owner->Child(0);
    // Once detached, the part no longer follows its owner through the tree. Only the reference in
    // objParent still ties them.
    part->SetParent({});
    owner->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(part->IsActive());

    owner->SetActive(true);
    part->SetActive(true);
    owner->Destroy();
    RunFrames(3);
    // The reference turns false once its node is gone, so this checks destruction and not mere
    // hiding.
    EXPECT_FALSE(part);
}

class Ghosts : public WeaponRig {
protected:
    /// A fan gun of that rank on the left, and an unranked one on the right. Only ghosts fire.
    void Arm(int rank) {
        // Init is given only the ids of the guns, so the rank has to be in the save before it
        // runs.
        SaveItem(1000, rank);
        attack->node->SetPosition(mountPoint);
        attack->Init(WeaponPair::Of(1000, 1002), {}, {});
        attack->isMainGunCanAttack = false;
    }
    static size_t Count() { return Scenes::FindAll<MainGunGhost>().size(); }

    Ref<PlayerAttack> attack = Spawn("Datas/Player/PlayerDemo")->Get<PlayerAttack>();
};

TEST_F(Ghosts, ComeOnTheirRanksCycleAndFireFaintShotsForTheirShare) {
    const auto target = Target({0, 8}, 2);
    Arm(2);
    RunSeconds(3.4f);
    EXPECT_EQ(Count(), 1u);
    EXPECT_FLOAT_EQ(target->hits.at(0), 76.5f);
    EXPECT_LT(Flying("PlayerBullet").at(0)->Get<Tint>()->alpha, 0.2f);

    // At 7.8 s the first ghost has gone and the next has not come. A quarter of a second later, at
    // about 8.05 s, there is one again, which pins the cycle between those moments.
    RunSeconds(4.4f);
    EXPECT_EQ(Count(), 0u);
    attack->isMainGunCanAttack = true;
    attack->ResumeAttack();
    RunSeconds(0.25f);
    EXPECT_EQ(Count(), 1u);
    // The real gun has reused the ghost's bullets.
    EXPECT_EQ(Flying("PlayerBullet").at(0)->Get<Tint>()->alpha, 1);
}

TEST_F(Ghosts, ASwitchCallsOneButOnlyThreeStayAndTheBestEraseBullets) {
    Arm(4);
    for (int turn = 0; turn < 10; ++turn) attack->TransformTypes(turn % 2 == 0);
    // Ten switches leave five ghosts: the calls alternate between true and false, and only one of
    // the two directions calls a ghost.
    EXPECT_EQ(Count(), 5u);
    attack->isLocked = true;
    // The ship leaves its ghosts behind, which separates the two bullets: one lies near the
    // ghosts, the other at the ship. Only the first is erased, so the erasing is centred on the
    // ghosts.
    attack->node->Move({4, 0});
    const auto atGhost = EnemyBullet({1, 0});
    const auto atShip = EnemyBullet({4, 0});
    RunSeconds(1);
    EXPECT_EQ(Count(), 3u);
    EXPECT_FALSE(atGhost->IsActive());
    EXPECT_TRUE(atShip->IsActive());

    RunSeconds(7);
    EXPECT_EQ(Count(), 0u);
}

}  // namespace
