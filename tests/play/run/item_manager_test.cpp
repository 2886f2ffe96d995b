/*
 * Posts gold bursts into a Play scene emptied of enemies and watches the coins and crates that
 * follow, then works the supply book by itself. The field is emptied first so that gold can come
 * only from the posted bursts.
 */
#include "play/run/items/item_manager.h"

#include "play/run/data_collect.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/items/pickup.h"
#include "play/run/play_scene_test.h"
#include "play/run/waves/game_load_waves.h"

namespace {

struct ItemManagerTest : PlaySceneTest {
    static void BeginWithoutEnemies() {
        Begin();
        GameLoadWaves::Instance()->StopWaves();
        // Stopping the waves leaves the enemies that are already there.
        for (const auto& enemy : Scenes::FindAll<Enemy::EnemyHealth>()) enemy->node->Destroy();
    }

    static void BurstAt(Vec2 place, float price) {
        const Ref<Node> point = Node::Create("Burst");
        point->SetPosition(place);
        Events::Post(EventID::BusrtGolds, BurstData{point, price});
    }
};

TEST_F(ItemManagerTest, OnlyCoinsNearTheShipAreDrawnIn) {
    BeginWithoutEnemies();
    BurstAt({5.3f, -7}, 18);
    RunSeconds(3);
    // Coins out of reach neither pay nor linger: no pickup is left after 3 seconds.
    EXPECT_EQ(DataCollect::Gold, 0);
    EXPECT_THAT(Scenes::FindAll<Pickup>(), IsEmpty());
    BurstAt({1, 0}, 18);
    RunSeconds(3);
    EXPECT_EQ(DataCollect::Gold, 2 * 2 + 4 * 5);
}

TEST_F(ItemManagerTest, CratesKeepToTheirClockAndTheirNumber) {
    BeginWithoutEnemies();
    size_t most = 0;
    for (int second = 0; second < 20; ++second) {
        BurstAt({5, 9}, 0);
        const size_t crates = Scenes::FindAll<ItemSupplies>().size();
        if (second < 3) EXPECT_EQ(crates, 0u);
        // Read right after each burst; the final 1 means that a crate did come, but never two at
        // once.
        most = std::max(most, crates);
        RunSeconds(1);
    }
    EXPECT_EQ(most, 1u);
}

TEST_F(ItemManagerTest, ASupplyRisesOneLevelACrateUntilItIsMaxed) {
    GameSetup::SetNewGameCampaign(20, 2, 0);
    SupplyBook book;
    book.OpenSupplies();
    const std::vector<int> allButOne{0, 12, 1, 3, 9, 7, 8};
    std::vector<int> levels;
    // The cap of 9 ends the loop even if the offers never run out.
    while (levels.size() < 9 && !book.OfferSupplies(allButOne).empty()) {
        book.OfferSupplies(allButOne);  // a crate that was missed costs no level
        book.TakeOfferedSupply(SupplyId::MainGunDamage);
        levels.push_back(book.TakenLevel(SupplyId::MainGunDamage));
    }
    // The first level may be 1 or 2, but the steps after it are single and end at 5.
    EXPECT_THAT(levels, testing::AnyOf(ElementsAre(1, 2, 3, 4, 5), ElementsAre(2, 3, 4, 5)));
}

}  // namespace
