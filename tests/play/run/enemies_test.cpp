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
        Build("PoolingManager:");
        Events::Listen(EventID::OnEnemyDie, nullptr, [this] { ++kills; });
    }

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
    health->TakeDamage({9999}, false);
    EXPECT_EQ(seen, (decltype(seen){{1, 0}}));
    EXPECT_FLOAT_EQ(health->currentHp, 200);
    EXPECT_EQ(kills, 0);

    health->TakeDamage({9999}, false);
    health->DestroyObject();
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(enemy->IsShown());
}

TEST_F(EnemiesTest, AFakeDeathWaitsToBeDestroyed) {
    Place("extends: Parts/Enemy/Enemy\nEnemyHealth: {isAutoDie: false}");
    int fakeDeaths = 0;
    health->onFakeDie.Add(nullptr, [&](BaseHealth&) { ++fakeDeaths; });
    health->TakeDamage({9999}, false);
    EXPECT_EQ(std::pair(fakeDeaths, kills), std::pair(1, 0));
    health->DestroyObject();
    EXPECT_EQ(std::pair(fakeDeaths, kills), std::pair(1, 1));
}

TEST_F(EnemiesTest, EveryKindOfWeaponHurtsUnlessStunned) {
    for (const char* name : {"Picket", "Gunship", "Lancer", "Warden"}) {
        const auto victim = Victim({0, -3});
        PlaceNamed(name);
        enemy->Get<IStun>()->Stun(8);
        RunSeconds(8);
        EXPECT_EQ(victim->Share(), 1) << name;
        EXPECT_TRUE(RunUntil([&] { return victim->Share() < 1; }, 10)) << name;
        health->DestroyObject();
        victim->node->Destroy();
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
        RunSeconds(1);
        health->DestroyObject();
        EXPECT_EQ(victim->Share(), 1) << gun;
        EXPECT_TRUE(RunUntil([&] { return victim->Share() < 1; }, 8)) << gun;
        victim->node->Destroy();
        RunSeconds(10);
    }
}

TEST_F(EnemiesTest, ABurnRunsItsTimeAndNoAilmentOutlivesItsEnemy) {
    PlaceNamed("Hauler");
    enemy->Get<IBurn>()->Burn({10}, 0.5f, 1);
    RunSeconds(2);
    EXPECT_NEAR(health->startHp - health->currentHp, 250, 6);

    enemy->Get<IBurn>()->Burn({9999}, 1, 5);
    RunFrames(3);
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
    EXPECT_TRUE(ObjectCollider::Hurt(shield, 99999));
    EXPECT_FALSE(shield->IsShown());
    EXPECT_EQ(health->Share(), 1);
    health->DestroyObject();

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
    for (const auto type : {Loop, Jump, Reverse, Stop}) {
        int completions = 0;
        enemy->Get<EnemyMovement>()->MoveObject({.path = path, .pathType = type},
                                                [&] { ++completions; });
        RunSeconds(8);
        EXPECT_EQ(completions, type == Stop);
    }
    EXPECT_NEAR_POINT(enemy->Position(), {2, 3});
}

TEST_F(EnemiesTest, AimKeepsToItsLimitAndReturnsEvenWhenStopped) {
    const auto look = Build("EnemyLookAtPlayer: {limit: 30}")->Get<EnemyLookAtPlayer>();
    look->target = Victim({5, -1})->node;
    RunSeconds(3);
    EXPECT_NEAR(look->node->Angle(), 30, 0.1);

    int returns = 0;
    look->StopTarget();
    look->LerpToDefault(true, 90, [&] { ++returns; });
    RunSeconds(1);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(look->node->Angle(), 0);
}

}  // namespace
