#include <set>

#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "play/bosses/frame/boss_animation_events.h"
#include "play/run/enemies/enemy_attack_controller.h"
#include "play/run/enemies/enemy_controller.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/run_events.h"
#include "support/boss_test.h"

namespace {

struct Fight {
    std::string boss;
    int lives = 1;
    /// Long enough for a life to come round to all its attacks.
    float secondsPerLife = 40;
    /// Names that only another encounter of the same class uses.
    std::set<std::string> unused{};
    /// Names that its clips call for something other than an attack, or that need a ship in a
    /// run to aim at.
    std::set<std::string> harmless{};
    /// For a class that picks its guns itself, the pool id of what each fires: a fight shows all.
    std::set<int> shots{};
};

const Fight fights[] = {
    {.boss = "BossAlienYellow1", .lives = 3, .harmless = {"Talk", "DropCoins", "Pool"}},
    {.boss = "BossMap1", .harmless = {"PlaySound"}, .shots = {81002, 81003, 81009, 81010}},
    {"MinibossRed"},
    {"BossAlienYellow", 3},
    {.boss = "BossTank",
     .lives = 3,
     .shots = {81001, 81002, 81010, 81011, 81041, 81072, 81301, 81302, 92201}},
    {"BossFlower", 3},
    {"BossFlowerCrystal", 3},
    {"BossNasus", 3},
    {"BossDarkAssassin", 3},
    {.boss = "MinibossHelicopter",
     .secondsPerLife = 300,
     .shots = {81001, 81002, 81003, 81005, 81009, 81010, 81011, 81014, 81041, 81042}},
    {.boss = "MinibossHelicopterStorm",
     .secondsPerLife = 300,
     .shots = {81001, 81002, 81003, 81005, 81006, 81007, 81010, 81014, 81040, 81041}},
    {.boss = "MinibossScop",
     .secondsPerLife = 150,
     .shots = {81001, 81004, 81009, 81010, 81020, 81021, 81035, 81042}},
    {.boss = "BossJellyfish",
     .lives = 3,
     .secondsPerLife = 150,
     .shots = {81003, 81007, 81023, 81034, 81036, 81041, 81043, 81045, 81401, 81402, 81403, 81404,
               92006}},
    {"BossFirePhoenix", 3},
    {"MinibossRedChampion"},
    {"MinibossGiantHornet"},
    {"MinibossRoboBlue"},
    {.boss = "MinibossBeetles", .harmless = {"OnStartAutoCallBombZone"}},
    {"MinibossClimb"},
    {"MinibossDemonEyes"},
    {"BossTurtle", 3, 60},
    {"BossTurtleCrimson", 3, 60},
};

void PrintTo(const Fight& fight, std::ostream* out) { *out << fight.boss; }

class SlowBossFight : public SceneTest, public testing::WithParamInterface<Fight> {
protected:
    SlowBossFight() {
        ship->Initialize();
        Events::Listen<Ref<Node>>(EventID::OnEnemyDie, ship.Get(), [this](auto) { ++kills; });
        Events::Listen<BurstData>(EventID::BusrtGolds, ship.Get(), [this](const BurstData& burst) {
            if (health->remainLifeCount == 0 && burst.price > 0) ++showers;
        });
    }

    /// Notes the names in the start table, and strikes each off when a clip calls it.
    void WatchAttacks(BossAnimationEvents& events) {
        for (auto& [name, action] : events.allStartAttackActions) {
            neverStarted.insert(name);
            action = [this, name, start = action] {
                neverStarted.erase(name);
                start();
            };
        }
    }

    /// Notes the pool ids of all that comes out meanwhile.
    void RunWatching(float seconds) {
        for (int frame = RoundToInt(seconds * Time::framesPerSecond); frame > 0; --frame) {
            RunFrames();
            for (const auto& pooled : Scenes::FindAll<ObjectPool>()) fired.insert(pooled->GetID());
        }
    }

    bool IsHittable() const {
        return boss->Find("Body")->Get<Collider>()->IsEnabled() && !health->IsInactive();
    }

    /// In two steps, so that a boss that stages its own end gets to do so.
    void EndLife() const {
        health->SetCurrentHealth(health->startHp * 0.05f);
        RunFrames(2);
        health->TakeDamage({health->startHp}, true);
    }

    std::string StillOut() const {
        std::string names;
        for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
            if (pooled->node->IsShown()) names += pooled->node->name + ' ';
        }
        return names;
    }

    const Ref<Node> pool = Build("PoolingManager:");
    /// As wide as the field, so that whatever comes down hits it.
    const Ref<BaseHealth> ship =
        Build(
            "{at: [0, -6], layer: Player, tag: Player, BaseHealth: {startHp: 1e7}, "
            "ObjectCollider: {}, BoxCollider: {size: [10.8, 1]}}")
            ->Get<BaseHealth>();
    const Ref<Node> boss =
        PoolingManager::GetObject(Spawn("PoolingObjects/Enemies/Bosses/" + GetParam().boss));
    const Ref<Enemy::EnemyHealth> health = boss->Get<Enemy::EnemyHealth>();
    std::set<std::string> neverStarted;
    std::set<int> fired;
    int kills = 0;
    int showers = 0;
};

TEST_P(SlowBossFight, UsesEveryAttackAndDiesOnce) {
    boss->SetPosition({0, 4.6f});
    boss->Get<Enemy::EnemyController>()->Appear({});
    ASSERT_EQ(health->LifeCount(), GetParam().lives);
    RunSeconds(1.04f);
    WatchAttacks(*boss->GetInChildren<BossAnimationEvents>());

    for (int life = 1; life <= GetParam().lives; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        EXPECT_FALSE(IsHittable());
        ASSERT_TRUE(RunUntil([&] { return IsHittable(); }, 12));
        RunSeconds(4);  // for the shots of the life before to pass
        ship->Initialize();
        RunWatching(GetParam().secondsPerLife);
        EXPECT_LT(ship->currentHp, ship->startHp);
        ASSERT_TRUE(RunUntil([&] { return IsHittable(); }));
        EXPECT_EQ(kills, 0);
        EndLife();
    }

    EXPECT_TRUE(boss->IsShown()) << "it left without a death scene";
    ASSERT_TRUE(RunUntil([&] { return !boss || !boss->IsShown(); }, 20));
    EXPECT_TRUE(RunUntil([&] { return StillOut().empty(); })) << StillOut();
    EXPECT_EQ(neverStarted, GetParam().unused);
    EXPECT_TRUE(std::ranges::includes(fired, GetParam().shots)) << testing::PrintToString(fired);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(showers, 1);
}

INSTANTIATE_TEST_SUITE_P(Slow, SlowBossFight, testing::ValuesIn(fights),
                         [](const auto& row) { return row.param.boss; });

/// Each attack on its own, with the clips halted and the field cleared before it.
class SlowBossAttacks : public BossTest, public testing::WithParamInterface<Fight> {
protected:
    using Colliders = std::set<const Collider*>;

    /// Bullets, props, and parts of the boss that it shows to attack; not pickups.
    static Colliders LiveColliders() {
        Colliders live;
        for (const auto& collider : Scenes::FindAll<Collider>()) {
            if (collider->IsLive() && collider->node->GetLayer() != Layer::Named("Item")) {
                live.insert(collider.Get());
            }
        }
        return live;
    }

    /// Hands back to the pool all that the attacks before have left in the field.
    void ClearField() const {
        for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
            if (pooled->node != boss) PoolingManager::PoolObject(pooled->node);
        }
        RunFrames();
    }

    static bool PutsOutWhatCanHit(const std::function<void()>& attack) {
        const Colliders before = LiveColliders();
        attack();
        return RunUntil([&] { return !std::ranges::includes(before, LiveColliders()); }, 6);
    }

    const Ref<Node> pool = Build("PoolingManager:");
    const Ref<Node> boss = Place(GetParam().boss);
};

TEST_P(SlowBossAttacks, EveryStartNamePutsOutSomethingThatCanHit) {
    boss->Get<Animator>()->SetEnabled(false);
    boss->Find("Body")->SetLocalPosition({});
    const auto events = boss->Get<BossAnimationEvents>();
    const auto frame = boss->Get<Enemy::EnemyAttackController>();
    std::vector<std::string> names;
    for (const auto& [name, start] : events->allStartAttackActions) names.push_back(name);

    for (const std::string& name : names) {
        if (GetParam().unused.contains(name) || GetParam().harmless.contains(name)) continue;
        frame->StopRoutines();
        ClearField();
        EXPECT_TRUE(PutsOutWhatCanHit([&] { events->OnStartAttack(name); })) << name;
        events->OnStopAttack(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Slow, SlowBossAttacks, testing::ValuesIn(fights),
                         [](const auto& row) { return row.param.boss; });

}  // namespace
