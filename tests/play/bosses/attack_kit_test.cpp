/*
 * Fires boss attacks in a simulated field and checks the bullets by number, heading and damage,
 * some through AttackKit directly and some by the names that animation clips call. The fixture
 * places a turtle boss whose own clips are halted, so what appears comes from the test. Routines
 * advance only while a test runs frames, so the waits are chosen against lifetimes and pauses.
 */
#include "play/bosses/frame/attack_kit.h"

#include <set>

#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "play/run/enemies/enemy_controller.h"
#include "support/dummy_target.h"

namespace {

using Enemy::AttackKit;

constexpr int orb = 81001;
constexpr int pellet = 81002;
constexpr int carrier = 81003;

class Kit : public TargetTest {
protected:
    /// That boss with its attacks declared and its clips silenced.
    static Ref<Node> Place(const std::string& name) {
        // Objects come from the pool, so a PoolingManager must exist before this is called.
        const auto boss = PoolingManager::GetObject(Spawn("PoolingObjects/Enemies/Bosses/" + name));
        boss->SetPosition({0, 4.5f});
        boss->Get<Enemy::EnemyController>()->Appear({});
        RunSeconds(1.1f);
        // The wait lets the boss finish appearing first. A clip may have moved the body by then,
        // so it is put back at its origin.
        boss->Get<Animator>()->SetEnabled(false);
        boss->Find("Body")->SetLocalPosition({});
        return boss;
    }

    /// Of the bullets in the field, in whole degrees from straight down.
    static std::multiset<int> Headings(int id) {
        // A multiset keeps bullets that share a heading, so their number is checked too.
        std::multiset<int> headings;
        for (const auto& shot : Shown(id))
            headings.insert(std::lround(DeltaAngle(180, shot->Angle())));
        return headings;
    }

    BulletData Record(int id, float damage = 1, float lifetime = 9) const {
        return {.id = id, .speed = 4, .lifetime = lifetime, .barrels = {barrel}, .damage = damage};
    }

    // The order of these members matters: Place needs the pool, and the kit needs the turtle's
    // frame.
    const Ref<Node> pool = Build("PoolingManager:");
    const Ref<Node> barrel = Build("angle: 180");
    const Ref<Node> turtle = Place("BossTurtle");
    const AttackKit kit{*turtle->Get<Enemy::BossFrame>()};
};

TEST_F(Kit, AFanIncludesBothEndsAndCopesWithTooFewBullets) {
    // Six bullets over 160 degrees stand 160 / 5 = 32 apart, from -80 to 80. One bullet has no gap
    // to divide by and goes straight down.
    const std::pair<int, std::multiset<int>> cases[] = {
        {6, {-80, -48, -16, 16, 48, 80}}, {1, {0}}, {0, {}}};
    for (const auto& [number, headings] : cases) {
        kit.BurstFragments(Record(orb, 1, 0.1f), {number, 160}, {});
        EXPECT_EQ(Headings(orb), headings);
        // Bullets live 0.1 seconds here, so none is left to be counted in the next case.
        RunSeconds(0.3f);
    }
}

TEST_F(Kit, ASpiralMirrorsEveryOtherBarrelAndStartsOverAfterItsPause) {
    BulletData twin = Record(orb);
    twin.barrels.push_back(barrel);
    turtle->Get<Enemy::BossFrame>()->Run(kit.IESpiralGunAttack(twin, {{3, 0.1f, 0.5f}, 11}));
    RunSeconds(0.87f);
    // Three volleys turn by 11 degrees, one barrel giving 0, 11, 22 and the other 0, -11, -22.
    // After the pause one more volley adds two zeros, which makes four.
    EXPECT_EQ(Headings(orb), (std::multiset{-22, -11, 0, 0, 0, 0, 11, 22}));
}

TEST_F(Kit, ACarrierSplitsOnceAtItsHitOrItsEndButNotAfterTheBossHasGone) {
    const auto fire = [&] {
        turtle->Get<Enemy::BossFrame>()->Run(kit.IEGunFragmentAttack(
            Record(carrier, 50, 0.5f), Record(pellet, 1, 1), {{1, 0, 0, 99}}, {6, 160}));
    };
    fire();
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(pellet).size(), 6);
    RunSeconds(1);

    // At speed 4 the carrier covers 1.2 units in 0.3 seconds, so it hits before its life ends at
    // 0.5.
    const auto ship = Target({0, -1.2f}, "Player");
    fire();
    ASSERT_TRUE(RunUntil([&] { return !ship->hits.empty(); }));
    // The ship leaves so that pellets cannot add to its hits. The wait then passes the carrier's
    // own end, which must not split it again.
    ship->node->SetActive(false);
    RunSeconds(0.6f);
    EXPECT_EQ(ship->hits, std::vector{50.f});
    EXPECT_EQ(Shown(pellet).size(), 6);
    RunSeconds(1);

    fire();
    PoolingManager::PoolObject(turtle);
    RunSeconds(0.6f);
    EXPECT_TRUE(Shown(pellet).empty());
}

TEST_F(Kit, EveryRingOfASplitDealsTheFirstRecordsDamage) {
    const auto ship = Target({0, -5}, "Player", enemyId, 100, 1);
    kit.BurstCirleFragments({Record(orb, 30), Record(pellet, 99)}, {3, 360}, {0, -5});
    RunFrames(3);
    // Two rings of three bullets give six hits of 30. The second record's 99 is not used.
    EXPECT_EQ(ship->hits, std::vector(6, 30.f));
}

TEST_F(Kit, AStopEndsEveryGunOfItsNameButNotTheBarrelsOfACircleGun) {
    constexpr int blackHole = 81501;
    const auto events = turtle->Get<BossAnimationEvents>();
    for (const char* name : {"OnStartAutoGunMixBullets", "OnStartBlackHoldBullets"}) {
        events->OnStartAttack(name);
        // No frame passes between start and stop, so what shows a second later was fired at once
        // or outlived the stop.
        events->OnStopAttack(name);
    }
    RunSeconds(1);
    EXPECT_EQ(Shown(orb).size(), 1);
    EXPECT_EQ(Shown(carrier).size(), 1);
    EXPECT_EQ(Shown(blackHole).size(), 2);
}

TEST_F(Kit, TheTurtlesTideAndBeamsHurt) {
    const auto ship = Target({0.48f, -8}, "Player");
    turtle->Get<BossAnimationEvents>()->OnStartAttack("OnCallBottomWaterZone");
    RunSeconds(1.2f);
    EXPECT_TRUE(ship->hits.empty()) << "the tide gave no warning";
    RunSeconds(5);
    EXPECT_FALSE(ship->hits.empty());

    // Otherwise the first hit on the list would still be the tide's.
    ship->Forget();
    turtle->Find("Body/Head/RayR/Beam")->SetActive(true);
    RunSeconds(0.2f);
    ASSERT_FALSE(ship->hits.empty());
    EXPECT_EQ(ship->hits.front(), 100);
}

TEST_F(Kit, TheSecondTurtleIsLargerAndTintedExceptForItsLifeBar) {
    const auto second = Place("BossTurtleCrimson");
    EXPECT_FLOAT_EQ(second->LocalScale().x, 1.08f);
    EXPECT_FLOAT_EQ(second->Find("Body/Shell/HalfL/Crystals")->Get<Sprite>()->color.g, 0.42f);
    EXPECT_FLOAT_EQ(second->Find("HpBar/Content/Frame")->Get<Sprite>()->color.g, 1);
}

TEST_F(Kit, TheBeetlePlacesNoBombWithoutAShip) {
    // No ship has been placed in this test, so the attack has nothing to aim at.
    Place("MinibossBeetles")->Get<BossAnimationEvents>()->OnStartAttack("OnStartAutoCallBombZone");
    EXPECT_TRUE(Shown(92102).empty());
}

}  // namespace
