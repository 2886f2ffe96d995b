/*
 * Exercises the object pool through PoolingManager's static calls, along with the two singleton
 * bases. Templates defined under PoolingObjects carry an id, and the manager takes them up when it
 * is built, so the defining comes first. Copies go round from Show or GetObject to PoolObject and
 * back, while TrimIdle destroys spares.
 */
#include "app/pool/pooling_manager.h"

#include <gmock/gmock.h>

#include "app/singleton.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/scene_test.h"

namespace {

constexpr int spark = 11;
constexpr int enemyBullet = 12;

class Pool : public SceneTest {
protected:
    Pool() {
        Resources::Define("PoolingObjects/Test Spark", "ObjectPool: 11");
        Resources::Define("PoolingObjects/Bullets/BulletEnemy/Test", "ObjectPool: 12");
        manager = Build("PoolingManager: {}");
    }

    Ref<Node> manager;
};

TEST_F(Pool, CopiesComeBackInTheOrderTheyWereReturnedAndOnlyOnce) {
    const auto first = PoolingManager::Show(spark, {1, 2});
    const auto second = PoolingManager::Show(spark, {});
    PoolTicket staleTicket(second);
    // The repeated return must add nothing: the queue is then second, first. Show takes second,
    // GetObject takes first, and the third request has to make a new copy.
    for (const auto& copy : {second, first, second}) PoolingManager::PoolObject(copy);

    EXPECT_EQ(PoolingManager::Show(spark, {}), second);
    // The ticket dates from second's earlier showing, so it must not put away a copy that has been
    // returned and shown again since.
    staleTicket.Pool();
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(PoolingManager::GetObject(spark), first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_NE(PoolingManager::GetObject(spark), second);

    EXPECT_FALSE(PoolingManager::GetObject(13));
    EXPECT_THAT(TakeLog(), testing::HasSubstr("[13]"));
    manager->DestroyNow();
    EXPECT_FALSE(PoolingManager::GetObject(spark));
}

TEST_F(SceneTest, ThePoolWarnsOfARepeatedIdAndOfAnObjectThatIsNotItsOwn) {
    Resources::Define("PoolingObjects/Test A", "{ObjectPool: 11, children: {First: {}}}");
    Resources::Define("PoolingObjects/Test B", "ObjectPool: 11");
    Build("PoolingManager: {}");
    EXPECT_THAT(TakeLog(), testing::HasSubstr("[11]"));
    // Of two templates with id 11 the first listed, Test A, is kept; its child First tells them
    // apart.
    EXPECT_TRUE(PoolingManager::GetObject(spark)->Find("First"));

    const auto stranger = Build("active: true");
    EXPECT_EQ(PoolingManager::GetObject(stranger), stranger);
    PoolingManager::PoolObject(stranger);
    EXPECT_FALSE(stranger->IsActive());
    EXPECT_THAT(TakeLog(), testing::HasSubstr("not a pooled object"));
}

TEST_F(Pool, TheOldestEnemyBulletIsRecalledAtTheCap) {
    const auto oldest = PoolingManager::Show(enemyBullet, {});
    // The recall must cancel this call; otherwise it would fire during the copy's next showing,
    // within the two seconds run at the end.
    oldest->Get<ObjectPool>()->CallAfter(1, "Pool", [] { ADD_FAILURE(); });
    // One copy is out already, so 199 more make 200; the next Show reuses the oldest and the total
    // stays at 200.
    for (int shot = 1; shot < 200; ++shot) PoolingManager::Show(enemyBullet, {});
    EXPECT_EQ(PoolingManager::Show(enemyBullet, {}), oldest);
    EXPECT_EQ(Scenes::FindAll<IPooling>().size(), 200u) << "copies on show";
    RunSeconds(2);
}

TEST_F(Pool, OnlyEnemyBulletsInUseAreCounted) {
    PoolingManager::Show(spark, {});
    const auto first = PoolingManager::Show(enemyBullet, {});
    PoolingManager::Show(enemyBullet, {});
    EXPECT_EQ(PoolingManager::CountActiveBullets(), 2);
    PoolingManager::PoolObject(first);
    EXPECT_EQ(PoolingManager::CountActiveBullets(), 1);
    manager->DestroyNow();
    EXPECT_EQ(PoolingManager::CountActiveBullets(), 0);
}

TEST_F(Pool, OutsideObjectsAreDestroyedLateAndFourAFrame) {
    std::vector<Ref<Node>> enemies;
    for (int count = 0; count < 6; ++count) {
        enemies.push_back(PoolingManager::GetObject(Build("ObjectPool: 30001")));
        PoolingManager::PoolObject(enemies.back());
    }
    const auto aliveAfterTrim = [&] {
        PoolingManager::TrimIdle();
        RunFrames();
        return std::ranges::count_if(enemies, [](const auto& enemy) { return bool(enemy); });
    };
    // After 2.9 idle seconds none may go. At about 3.1 a trim takes four of the six, and the next
    // trim the remaining two.
    RunSeconds(2.9f);
    EXPECT_EQ(aliveAfterTrim(), 6);
    RunSeconds(0.2f);
    EXPECT_EQ(aliveAfterTrim(), 2);
    EXPECT_EQ(aliveAfterTrim(), 0);
}

TEST_F(Pool, TrimmingKeepsTheFirstFew) {
    std::vector<Ref<Node>> copies(6);
    for (auto& copy : copies) copy = PoolingManager::GetObject(spark);
    for (const auto& copy : copies) PoolingManager::PoolObject(copy);
    EXPECT_EQ(PoolingManager::TrimIdle(4), 2);
    RunFrames();
    EXPECT_TRUE(copies[3] && !copies[4]);
}

struct Service : Singleton<Service> {};
// Unlike Singleton, this base's instance goes with its scene, whatever the name suggests.
struct SceneManager : SingletonPersistent<SceneManager> {};

using Singletons = SceneTest;

TEST_F(Singletons, OnlyAServiceOutlivesItsSceneAndNoneIsMadeWhileQuitting) {
    Resources::Define("Scenes/Empty", "{}");
    const auto service = Service::Instance();
    const auto manager = SceneManager::Instance();
    Scenes::LoadNow("Empty");
    EXPECT_EQ(Service::Instance(), service);
    // Existing looks without making one; Instance here could create a new manager and hide the
    // loss.
    EXPECT_FALSE(manager || SceneManager::Existing());
    Engine::NotifyQuit();
    EXPECT_FALSE(Service::Instance());
}

}  // namespace
