/*
 * Fires the cannons in a weapon rig and checks how many shots each rank and supply gives, what
 * they strike and which enemy bullets they erase. Most tests mount a cannon, Pulse it once and
 * then count pooled objects or read the hits on targets. Firings that outlive the pulse matter
 * throughout, so tests wait until nothing is flying before they start the next case. Several cases
 * hide or destroy a cannon whose wall or escorts are still out, because pooled objects can pass
 * from one cannon to another.
 */
#include "engine/resources/resources.h"
#include "play/weapons/cannons/cannon_star_shots.h"
#include "support/weapon_rig.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;

constexpr int wallCannon = 2003;
constexpr int wallId = 80204;
constexpr int escortCannon = 2006;
constexpr int escortId = 80207;

class CannonTest : public WeaponRig {
protected:
    /// One whole firing, as the preview asks for it.
    static Ref<Node> Pulse(const Ref<Node>& cannon) {
        // Stopping at once must not cut the firing short: a cannon finishes the volleys it has
        // begun, which the counts below depend on.
        StartAttack(cannon);
        StopAttack(cannon);
        return cannon;
    }
};

TEST(CannonStarShots, RankShotsComeFirstAndSuppliedOnesAreFull) {
    const auto volley = [](int rank, int multiShot) {
        // Asks for the number of shots first and then for the share of damage of each, by its
        // place in the volley.
        const int shots = CannonStarShots::TotalShots(rank, multiShot);
        std::vector<float> shares;
        shares.reserve(shots);
        for (int shot = 0; shot < shots; ++shot) {
            shares.push_back(CannonStarShots::ShotDamageMultiplier(rank, shot));
        }
        return shares;
    };
    EXPECT_THAT(volley(0, 2), ElementsAre(1, 1));
    // Rank 1 fires 1 and 0.2 by itself, and the second supply adds a full shot behind them.
    EXPECT_THAT(volley(1, 2), ElementsAre(1, 0.2f, 1));
    EXPECT_THAT(volley(2, 1), ElementsAre(1, 0.5f));
    // Rank 4 brings the first three shots. The 10 supplies are cut down to two extra ones.
    EXPECT_THAT(volley(4, 10), ElementsAre(1, 1, 0.5f, 1, 1));
}

TEST_F(CannonTest, AFiringRunsToItsEndWithTheShotsOfItsRankAndSupplies) {
    const struct {
        int id, rank, multiShot;
        size_t shots;
    } cases[] = {{2000, 0, 1, 6},  {2000, 4, 3, 50}, {2001, 0, 3, 6}, {2001, 4, 1, 24},
                 {2002, 1, 1, 16}, {2003, 0, 1, 1},  {2003, 4, 3, 4}, {2004, 1, 1, 10},
                 {2006, 2, 1, 14}, {2007, 0, 2, 8},  {2009, 1, 1, 14}};
    for (const auto& firing : cases) {
        // Refers to this pass's entry and is replaced before the next cannon is mounted.
        setup.cannonsMultipleShot = [&] { return firing.multiShot; };
        const Ref<Node> cannon = Pulse(Mount(firing.id, firing.rank));
        // Counts what is in the air at this moment, so a change to this wait, to a cannon's pauses
        // or to a shot's lifetime can alter the numbers in the table.
        RunSeconds(0.92f);
        // The wall is looked up by its pool id, where the other cannons' shots are counted as
        // player bullets.
        const auto shots = firing.id == wallCannon ? Shown(wallId) : Flying("PlayerBullet");
        EXPECT_EQ(shots.size(), firing.shots) << firing.id << " at rank " << firing.rank;
        // Leftover shots would be added to the next case's count.
        ASSERT_TRUE(RunUntil([] { return Flying().empty(); }));
    }
}

TEST_F(CannonTest, ABlastReachesItsRadiusAndNoFarther) {
    // The shell bursts on this one. From its centre the second target is about 2.7 away and the
    // third about 4.2, and the edge of the blast lies between them.
    const auto struck = Target({0, 2}, 0.6f);
    const auto beside = Target({2.4f, 0.8f}, 0.1f);
    const auto beyond = Target({4, 0.8f}, 0.1f);
    Pulse(Mount(2002));
    RunSeconds(1);
    EXPECT_FALSE(struck->hits.empty());
    EXPECT_FALSE(beside->hits.empty());
    EXPECT_TRUE(beyond->hits.empty());
}

TEST_F(CannonTest, SweepingCannonsEraseEnemyBullets) {
    for (const int id : {wallCannon, 2005, escortCannon}) {
        const Ref<Node> bullet = EnemyBullet({0, 3});
        Pulse(Mount(id));
        EXPECT_TRUE(RunUntil([&] { return !bullet->IsShown(); }, 1)) << id;
        ASSERT_TRUE(RunUntil([] { return Flying().empty(); }));
    }
}

TEST_F(CannonTest, AWallHitsTwiceASecondEvenAfterItsLastOwnerWasHiddenOrDestroyed) {
    const auto target = Target({0, 5});
    Ref<Node> cannon = Pulse(Mount(wallCannon));
    // Kept in order to recognise the same wall when another cannon fires it later.
    const Ref<Node> wall = Shown(wallId).at(0);
    cannon->SetActive(false);
    RunSeconds(1);
    // Hiding the owner takes the wall away before it can strike, although the pulse was complete.
    EXPECT_TRUE(target->hits.empty());

    cannon->SetActive(true);
    Pulse(cannon)->DestroyNow();
    RunFrames(1);
    EXPECT_TRUE(Shown(wallId).empty());

    Pulse(Mount(wallCannon));
    // Getting the same node back shows that the wall had returned to the pool and was not
    // destroyed with its owner. It must hit for its new owner at the usual pace, free of the old
    // one.
    EXPECT_THAT(Shown(wallId), ElementsAre(wall));
    RunSeconds(4);
    EXPECT_EQ(target->hits.size(), 6u);
}

TEST_F(CannonTest, TheTopRankWallFiresAgainBeforeItsTimer) {
    for (const int rank : {3, 4}) {
        const Ref<Node> cannon = Mount(wallCannon, rank);
        StartAttack(cannon);
        RunSeconds(8.5f);
        // Only rank 4 can have two walls standing, as it fires again before its timer has run out.
        // At rank 3 none is left at this moment.
        EXPECT_EQ(Shown(wallId).size(), rank == 4 ? 2u : 0u);
        cannon->DestroyNow();
    }
}

TEST_F(CannonTest, AHiddenCannonRecallsOnlyTheEscortsThatAreStillItsOwn) {
    const auto target = Target({0, 0}, 1);
    const Ref<Node> first = Pulse(Mount(escortCannon));
    // The target uses up the first cannon's escorts, so they are back in the pool and free for the
    // second cannon to take.
    ASSERT_TRUE(RunUntil([] { return Shown(escortId).empty(); }, 0.5f));
    target->node->DestroyNow();

    const Ref<Node> second = Pulse(Mount(escortCannon));
    // The first cannon may still remember escorts that now fly for the second. Hiding it must
    // leave all three alone.
    first->SetActive(false);
    EXPECT_EQ(Shown(escortId).size(), 3u);
    second->SetActive(false);
    EXPECT_TRUE(Shown(escortId).empty());
}

TEST_F(CannonTest, TheIgnitingCannonFiresItsRanksTemplateAndSetsWhatItHitsBurning) {
    constexpr int ember = 80212;
    constexpr int globe = 80203;
    constexpr int starmine = 80209;
    for (const auto [rank, fired] : {std::pair{0, ember}, {1, globe}, {4, starmine}}) {
        // The rank is saved before mounting, since it decides which of the three templates the
        // cannon fires.
        SaveItem(2002, rank);
        const auto target = Target({0, 3});
        Pulse(
            MountWritten("extends: Datas/Weapons/Cannon/Cannon 3/Cannon 3 Igniting\n"
                         "Cannon3: {shotData: {damage: 100}}"));
        RunFrames(1);
        for (const int id : {ember, globe, starmine}) {
            EXPECT_EQ(Shown(id).empty(), id != fired) << id << " at rank " << rank;
        }
        if (rank == 0) {
            RunSeconds(6);
            EXPECT_THAT(target->hits, ElementsAre(FloatEq(100)));
            // 0.4 on each of 50 steps a second makes 100 in 5 s, as much again as the hit itself.
            // The burn is recorded apart from the hits.
            EXPECT_NEAR(target->burnt, 100, 1) << "0.4 each step for 5 s";
        }
        ASSERT_TRUE(RunUntil([] { return Flying().empty(); }));
        target->node->DestroyNow();
    }
}

TEST_F(CannonTest, TheBallCannonFiresABallForEachSupplyWhoseArcsStrikeWhatItPasses) {
    constexpr int ball = 80211;
    for (const int supplies : {1, 3}) {
        SaveItem(2003, 4);
        setup.cannonsMultipleShot = [&] { return supplies; };
        const auto passed = Target({3, 4});
        Pulse(
            MountWritten("extends: Datas/Weapons/Cannon/Cannon 4/Cannon 4 Lightning Ball\n"
                         "Cannon4: {shotData: {damage: 100, speedBullet: 10, lifeTime: 1.5}}"));
        RunSeconds(0.3f);
        // The balls leave one after another: with three supplies two are out after 0.3 s and the
        // third by 0.5 s.
        EXPECT_EQ(Shown(ball).size(), std::min(supplies, 2));
        RunSeconds(0.2f);
        EXPECT_EQ(Shown(ball).size(), supplies);
        ASSERT_TRUE(RunUntil([] { return Flying().empty(); }));
        ASSERT_FALSE(passed->hits.empty());
        // The target stands to the side of the ball's path and is struck by an arc for 10 of the
        // 100 damage. More supplies mean more balls, not stronger arcs.
        EXPECT_FLOAT_EQ(passed->hits[0], 10) << "a tenth, whatever the supplies";
        passed->node->DestroyNow();
    }
}

TEST_F(CannonTest, WithoutDataBulletsOrBarrelsACannonFiresNothing) {
    for (const char* name : {"Cannon1", "Cannon2", "Cannon3", "Cannon3New", "Cannon4", "Cannon4New",
                             "Cannon5", "Cannon6", "Cannon7", "Cannon8", "Cannon10"}) {
        // The first form has no shot data at all. The second fires by itself at short intervals
        // but names neither bullets nor barrels, so the cannon meets the gap repeatedly within the
        // half second.
        for (const char* fields : {"{}", "{shotData: {auto: true, shotRate: 0.1}}"}) {
            StartAttack(MountWritten(fmt::format("{}: {}", name, fields)));
        }
    }
    RunSeconds(0.5f);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
