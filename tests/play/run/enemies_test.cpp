/*
 * Places enemies from templates through the object pool and checks how they die, shoot, move and
 * suffer ailments. Place sets the current enemy and its health, Victim puts a target on the
 * player's layer, and Flights records bullets frame by frame. Pooled objects are reused, so the
 * tests look at what is shown rather than at what exists. Those that loop over several guns
 * destroy the enemy and the victims and let time pass before the next case.
 */
#include <algorithm>
#include <map>

#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "engine/scene/scenes.h"
#include "play/run/enemies/enemy_controller.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/enemies/enemy_look_at_player.h"
#include "play/run/enemies/enemy_movement.h"
#include "play/run/enemies/path_data.h"
#include "play/run/game_setup.h"
#include "play/run/object_collider.h"
#include "support/scene_test.h"

using namespace Enemy;

namespace {

class EnemiesTest : public SceneTest {
protected:
    EnemiesTest() {
        GameSetup::GameMode = GameMode::Trial;  // a fifth of the base health, and plain damage
        // Place takes its enemies from PoolingManager, so one has to be in the scene before a test
        // begins.
        Build("PoolingManager:");
        Events::Listen(EventID::OnEnemyDie, nullptr, [this] { ++kills; });
    }

    // Builds the template inactive and works on the object that the pool hands out for it. The
    // position is set before Appear, and a later call replaces both `enemy` and `health`, so a
    // test is done with the old enemy by then.
    void Place(const std::string& yaml, Vec2 position = {0, 5}) {
        enemy = PoolingManager::GetObject(Build(yaml + "\nactive: false"));
        enemy->SetPosition(position);
        enemy->Get<EnemyController>()->Appear({});
        health = enemy->Get<EnemyHealth>();
        RunFrames();
    }

    void PlaceNamed(const std::string& name) {
        Place("extends: PoolingObjects/Enemies/Chapter1/" + name);
    }

    /// Every flight of the pooled bullet `id` seen in that time: its place in each frame.
    static std::vector<std::vector<Vec2>> Flights(int id, float seconds) {
        std::vector<std::vector<Vec2>> flights;
        // Maps a node to the index of its current flight, for the bullets shown in the previous
        // frame. One node can serve several flights: shown for 40 frames, hidden for 10 and shown
        // again, it yields two entries, the first with 40 places.
        std::map<const void*, size_t> flying;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            std::map<const void*, size_t> stillFlying;
            for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
                if (pooled->GetID() != id || !pooled->node->IsShown()) continue;
                // A node already flying keeps its index. A new one gets flights.size(), the very
                // slot that the emplace_back below fills, so the size must be read before the
                // vector grows.
                const auto [seen, isNew] =
                    flying.try_emplace(pooled->node.Identity(), flights.size());
                if (isNew) flights.emplace_back();
                flights[seen->second].push_back(pooled->node->Position());
                stillFlying.insert(*seen);
            }
            // Nodes not shown in this frame drop out here, which is what makes their next
            // appearance a new flight.
            flying = std::move(stillFlying);
        }
        return flights;
    }

    // The large health leaves room for many hits, yet a single one already brings Share() below 1,
    // which is how the tests detect it.
    static Ref<BaseHealth> Victim(Vec2 position) {
        const auto node =
            Build("{layer: Player, BaseHealth: 100000, CircleCollider: {}, ObjectCollider: }");
        node->SetPosition(position);
        node->Get<BaseHealth>()->Initialize();
        return node->Get<BaseHealth>();
    }

    Ref<Node> enemy;
    Ref<EnemyHealth> health;
    int kills = 0;
};

TEST_F(EnemiesTest, LivesEndOneByOneAndTheKillCountsOnce) {
    Place("extends: Parts/Enemy/Enemy\nEnemyHealth: {lives: [500, 1000]}");
    std::vector<std::pair<int, float>> seen;
    health->onTransform.Add(nullptr, [&](BaseHealth&) {
        seen.emplace_back(health->remainLifeCount, health->currentHp);
    });
    // In this mode the lives hold 500 / 5 = 100 and 1000 / 5 = 200. The blow far exceeds the
    // first, but the excess is not carried over: the callback sees one life left at 0 health, and
    // then the second life starts full at 200.
    health->TakeDamage({9999}, false);
    EXPECT_EQ(seen, (decltype(seen){{1, 0}}));
    EXPECT_FLOAT_EQ(health->currentHp, 200);
    EXPECT_EQ(kills, 0);

    health->TakeDamage({9999}, false);
    // The enemy is dead already, so this second end must not post another kill.
    health->DestroyObject();
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(enemy->IsShown());
}

TEST_F(EnemiesTest, AFakeDeathWaitsToBeDestroyed) {
    Place("extends: Parts/Enemy/Enemy\nEnemyHealth: {isAutoDie: false}");
    int fakeDeaths = 0;
    health->onFakeDie.Add(nullptr, [&](BaseHealth&) { ++fakeDeaths; });
    // Without isAutoDie the fatal blow only raises onFakeDie. The kill is counted when
    // DestroyObject is called.
    health->TakeDamage({9999}, false);
    EXPECT_EQ(std::pair(fakeDeaths, kills), std::pair(1, 0));
    health->DestroyObject();
    EXPECT_EQ(std::pair(fakeDeaths, kills), std::pair(1, 1));
}

TEST_F(EnemiesTest, EveryKindOfWeaponHurtsUnlessStunned) {
    for (const char* name : {"Picket", "Gunship", "Lancer", "Warden"}) {
        const auto victim = Victim({0, -3});
        PlaceNamed(name);
        // The stun lasts as long as the run that follows, so the victim must be untouched at its
        // end. The next 10 seconds then prove that the same enemy does hurt once it is free.
        enemy->Get<IStun>()->Stun(8);
        RunSeconds(8);
        EXPECT_EQ(victim->Share(), 1) << name;
        EXPECT_TRUE(RunUntil([&] { return victim->Share() < 1; }, 10)) << name;
        health->DestroyObject();
        victim->node->Destroy();
        // Gives shots still in flight time to go before the next victim takes the same place.
        RunSeconds(10);
    }
}

TEST_F(EnemiesTest, FragmentsAndFormationsHurtAfterTheirGunIsGone) {
    for (const auto& [gun, place] :
         {std::pair{"bullet: 81026, speed: 10, fragments: 48", Vec2{3, 0}},
          std::pair{"bullet: 81050, speed: 2, drift: 1", Vec2{0, 0}}}) {
        const auto victim = Victim(place);
        Place(std::string("extends: Parts/Enemy/Enemy\nchildren:\n  Gun: ") +
              "{extends: Parts/Enemy/Gun, MachineGun: {" + gun + "}}");
        // One second is enough to fire but not to hurt. At speed 2 a bullet from about (0, 5) has
        // come some 2 units down and is 3 short of the origin; the faster one passes to the side
        // of its victim at x = 3. Whatever hurts later was therefore in the air before the gun
        // went.
        RunSeconds(1);
        health->DestroyObject();
        EXPECT_EQ(victim->Share(), 1) << gun;
        EXPECT_TRUE(RunUntil([&] { return victim->Share() < 1; }, 8)) << gun;
        victim->node->Destroy();
        RunSeconds(10);
    }
}

TEST_F(EnemiesTest, GustsPodsAndHoppersReachWhatAPlainShotWouldNot) {
    struct Case {
        const char* gun;
        std::vector<Vec2> victims;
    };
    // Heading down from (0, 5): a gust blows through the first victim in its way to the second;
    // with no ship to drift toward, a pod opens at the centre into a ring; a hopper turns to a
    // victim off its line.
    for (const auto& [gun, places] : {Case{"bullet: 81064, speed: 6", {{0, 1}, {0, -3}}},
                                      Case{"bullet: 81065, speed: 3", {{0, -2}, {2, 0}}},
                                      Case{"bullet: 81067, speed: 6", {{4, -1}}}}) {
        std::vector<Ref<BaseHealth>> victims;
        victims.reserve(places.size());
        for (const Vec2 place : places) victims.push_back(Victim(place));
        Place(std::string("extends: Parts/Enemy/Enemy\nchildren:\n  Gun: ") +
              "{extends: Parts/Enemy/Gun, MachineGun: {attacks: 1, " + gun + "}}");
        // All the victims have to be hurt, so a gust that stops at the first one fails the case.
        const auto allHurt = [&] {
            return std::ranges::all_of(victims,
                                       [](const auto& victim) { return victim->Share() < 1; });
        };
        EXPECT_TRUE(RunUntil(allHurt, 8)) << gun;
        health->DestroyObject();
        for (const auto& victim : victims) victim->node->Destroy();
        RunSeconds(10);
    }
}

TEST_F(EnemiesTest, AFloesTwoBurrsBurstWhereTheyLandIntoSixShardsEach) {
    Place("extends: PoolingObjects/Enemies/Chapter4/Floe");
    // Counts only shards on show at the same moment. Two burrs with six shards each give the 12
    // awaited below, so the second burst has to come before the first one's shards are gone.
    const auto shards = [] {
        return std::ranges::count_if(Scenes::FindAll<ObjectPool>(), [](const auto& pooled) {
            return pooled->GetID() == 81009 && pooled->node->IsShown();
        });
    };
    EXPECT_TRUE(RunUntil([&] { return shards() >= 12; }, 5));
}

TEST_F(EnemiesTest, ABurnRunsItsTimeAndNoAilmentOutlivesItsEnemy) {
    PlaceNamed("Hauler");
    enemy->Get<IBurn>()->Burn({10}, 0.5f, 1);
    RunSeconds(2);
    // A burn that went on past its time would take more than the 250, give or take 6, allowed
    // here.
    EXPECT_NEAR(health->startHp - health->currentHp, 250, 6);

    enemy->Get<IBurn>()->Burn({9999}, 1, 5);
    RunFrames(3);
    // The second burn has killed the enemy by now, so this stun lands on a dead one and must leave
    // no effect on show, just as the burn must not.
    enemy->Get<IStun>()->Stun(5);
    EXPECT_EQ(kills, 1);
    for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
        const bool isAilment = pooled->GetID() == 90002 || pooled->GetID() == 90034;
        EXPECT_FALSE(isAilment && pooled->node->IsShown());
    }
}

TEST_F(EnemiesTest, AShieldBreaksWithoutHarmToItsOwnerAndAKegHurtsWhatIsNear) {
    PlaceNamed("Bulwark");
    const Ref<Node> shield = enemy->Find("Body/Shield");
    // The blow is far larger than the shield needs to break, and still none of it may pass on to
    // the owner, whose share stays exactly 1.
    EXPECT_TRUE(ObjectCollider::Hurt(shield, 99999));
    EXPECT_FALSE(shield->IsShown());
    EXPECT_EQ(health->Share(), 1);
    health->DestroyObject();

    // The keg will stand at Place's default (0, 5), which puts this victim 1.5 units away and the
    // other one 5.
    const auto near = Victim({1.5f, 5});
    const auto far = Victim({0, 0});
    PlaceNamed("Keg");
    health->DestroyObject();
    RunSeconds(1);
    EXPECT_LT(near->Share(), 1);
    EXPECT_EQ(far->Share(), 1);
}

TEST_F(EnemiesTest, LaunchedCraftCountForNothingHoweverOftenTheyAreReused) {
    PlaceNamed("Hive");
    int shotDown = 0;
    // Shoots down each craft as soon as it is seen. The Hive itself is skipped, and so are
    // inactive craft. Several can fall in one call, hence `>=` and not `==`.
    const auto hasShotSeveralFlights = [&] {
        for (const auto& craft : Scenes::FindAll<EnemyHealth>()) {
            if (craft == health || craft->IsInactive()) continue;
            craft->DestroyObject();
            ++shotDown;
        }
        return shotDown >= 7;
    };
    EXPECT_TRUE(RunUntil(hasShotSeveralFlights));
    EXPECT_EQ(kills, 0);
}

TEST_F(EnemiesTest, OnlyAPathThatStopsCompletes) {
    using enum SpawnerPath::PathType;
    PlaceNamed("Hauler");
    const std::string file = "test";
    const auto* path = ReadValue<const PathData*>(Data::Parse("points: [[-2, 3], [2, 3]]", file));
    // The same enemy takes all four types in turn, each move replacing the one before. Stop comes
    // last, so the enemy is left at the path's end for the check after the loop.
    for (const auto type : {Loop, Jump, Reverse, Stop}) {
        int completions = 0;
        enemy->Get<EnemyMovement>()->MoveObject({.path = path, .pathType = type},
                                                [&] { ++completions; });
        RunSeconds(8);
        // The comparison turns into 0 or 1, so Stop must complete exactly once in the 8 seconds
        // and the other types not at all.
        EXPECT_EQ(completions, type == Stop);
    }
    EXPECT_NEAR_POINT(enemy->Position(), {2, 3});
}

TEST_F(EnemiesTest, AimKeepsToItsLimitAndReturnsEvenWhenStopped) {
    const auto look = Build("EnemyLookAtPlayer: {limit: 30}")->Get<EnemyLookAtPlayer>();
    // Seen from the origin this target lies about 79 degrees off straight down, well past the
    // limit of 30, so the turn has to end at the limit.
    look->target = Victim({5, -1})->node;
    RunSeconds(3);
    EXPECT_NEAR(look->node->Angle(), 30, 0.1);

    int returns = 0;
    look->StopTarget();
    // The target is already stopped, yet the way back must still run to its end: one callback, and
    // an angle of exactly 0.
    look->LerpToDefault(true, 90, [&] { ++returns; });
    RunSeconds(1);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(look->node->Angle(), 0);
}

// Each of these enemies brings its chapter a shot of a new kind, and its template decides the way
// that shot flies.
TEST_F(EnemiesTest, EelsSwingOutAndRunStraightRicochetsComeBackUpAndChargesFlickerThenBolt) {
    Place("extends: PoolingObjects/Enemies/Chapter6/Leviathan");
    const auto eels = Flights(81085, 8);
    ASSERT_FALSE(eels.empty());
    const std::vector<Vec2>& eel = eels.front();
    // The checks below look 60 places back from the end, so a flight too short for that ends the
    // test here.
    ASSERT_GT(eel.size(), 150u);
    const auto widest = std::ranges::minmax(eel, {}, &Vec2::x);
    EXPECT_GT(eel.front().y - eel.back().y, 8) << "it falls";
    EXPECT_GT(widest.max.x - widest.min.x, 1.2f) << "in a wide swing";
    // The first place more than 0.1 aside of the start tells which way the eel turned; a smaller x
    // means left.
    const auto swung = std::ranges::find_if(
        eel, [&](Vec2 place) { return std::abs(place.x - eel.front().x) > 0.1f; });
    EXPECT_LT(swung->x, eel.front().x) << "to the left first";
    EXPECT_FLOAT_EQ(eel[eel.size() - 60].x, eel.back().x) << "then straight down";
    health->DestroyObject();

    Place("extends: PoolingObjects/Enemies/Chapter7/Grinder");
    const auto sparks = Flights(81086, 10);
    EXPECT_TRUE(std::ranges::any_of(sparks, [](const std::vector<Vec2>& spark) {
        // The lowest place splits the flight in two. The spark must have gone below -9 and been
        // last seen more than 6 above that, at the same x.
        const auto lowest = std::ranges::min_element(spark, {}, &Vec2::y);
        return lowest->y < -9 && spark.back().y > lowest->y + 6 &&
               std::abs(spark.back().x - lowest->x) < 1e-3f;
    })) << "a spark that reaches the floor climbs back up the way it came";
    health->DestroyObject();

    Place("extends: PoolingObjects/Enemies/Chapter8/Arcfork");
    const auto charges = Flights(81087, 6);
    ASSERT_FALSE(charges.empty());
    const std::vector<Vec2>& charge = charges.front();
    ASSERT_GT(charge.size(), 120u);
    // Flights takes 60 places a second, so this compares the place after one second with the
    // first.
    EXPECT_LT(Distance(charge[60], charge.front()), 0.01f) << "it hangs where it was fired";
    // Thirty steps lie between these two places, half a second, in which a speed of 8 covers 4
    // units.
    const Vec2 onward = charge.back() - charge[charge.size() - 31];
    EXPECT_NEAR(onward.Length(), 4, 0.1f) << "and then bolts at 8 a second";
    // The prongs point 20 degrees out from straight down.
    const float outward = charge.front().x < enemy->Position().x ? 0.364f : -0.364f;
    EXPECT_NEAR(onward.x / onward.y, outward, 0.01f) << "along its prong";

    // Down and to the left of the enemy, 3.4 across for 8.2 down, close to the slope of a prong on
    // that side.
    const auto victim = Victim(enemy->Position() + Vec2{-3.4f, -8.2f});
    EXPECT_TRUE(RunUntil([&] { return victim->Share() < 1; }, 8)) << "and hurts what it meets";
}

}  // namespace
