/*
 * Feeds pickups and supplies to a ship flying in the real Play scene and checks what they change:
 * gold, gun power, health, damage bonuses and timed effects. Pickups go in through Collect, which
 * posts the same event for each id, while supplies with a level go straight to the ship's
 * playerPickups. Fly has to run first in each test, because ship and health are set there. Effects
 * that take time are checked by running the scene for some seconds and looking just before and
 * just after the expected moment.
 */
#include "play/ship/ship_test.h"

#include "data/balance/run/data_balance_items.h"
#include "play/run/data_collect.h"
#include "play/run/items/item_manager.h"
#include "play/run/items/pickup_id.h"
#include "play/ship/player_item_timer.h"
#include "play/ship/player_pickups.h"
#include "play/ship/player_power_up.h"

using ShipPickups = ShipTest;

TEST_F(ShipPickups, CoinsAreWorthMoreInLaterStagesUpToALimit) {
    struct Case {
        int stage, small, big, limit;
    };
    for (const Case& coins : {Case{2, 2, 5, 1865}, Case{41, 7, 15, 2960}}) {
        // Comes before Fly, so that the run starts on this stage and not on the fixture's stage 2.
        // The second pass expects exactly 7 gold, so a new run must also drop what the first one
        // earned.
        GameSetup::SetNewGameCampaign(coins.stage, 0, 0);
        Fly();
        Collect(PickupId::SmallCoin);
        EXPECT_EQ(DataCollect::Gold, coins.small);
        // One short of the limit a big coin still pays in full: 1864 + 5 = 1869 on stage 2. From
        // the limit on it pays at least 1 and at most 3.
        DataCollect::Gold = coins.limit - 1;
        Collect(PickupId::BigCoin);
        EXPECT_EQ(DataCollect::Gold, coins.limit - 1 + coins.big);

        DataCollect::Gold = coins.limit;
        Collect(PickupId::BigCoin);
        EXPECT_TRUE(DataCollect::Gold > coins.limit && DataCollect::Gold <= coins.limit + 3);
    }
}

TEST_F(ShipPickups, CountOnceAfterTheLoadoutIsRebuilt) {
    Fly();
    // A second Init on the same ship must not leave it listening twice, or the one coin, worth 2
    // on this stage, would count as 4.
    ship->Init(true);
    RunFrames();
    Collect(PickupId::SmallCoin);
    EXPECT_EQ(DataCollect::Gold, 2);
}

TEST_F(ShipPickups, PowerRisesOnArrivalAndStopsAtSix) {
    Fly();
    ship->powerUp->powerPoint = 5;
    Collect(PickupId::Power);
    Collect(PickupId::Power);
    // Nothing has risen yet, because the power counts only on arrival. Two pickups on top of 5
    // would make 7, so the 6 below shows the cap.
    EXPECT_EQ(ship->powerUp->powerPoint, 5);
    RunSeconds(1.5f);
    EXPECT_EQ(DataCollect::Power, 6);
    EXPECT_EQ(ship->playerAttack->GetGunLevelWithRank(0), 6);
    EXPECT_EQ(CountShown(90019), 0);
}

TEST_F(ShipPickups, ASecondSuperPowerUpExtendsTheFirst) {
    Fly();
    std::vector<bool> switches;
    ship->itemTimer->onSuperPowerUp.Add(nullptr, [&](bool on) { switches.push_back(on); });
    Collect(PickupId::SuperPower);
    RunSeconds(1);
    Collect(PickupId::SuperPower);
    // This is 11.9 s after the first pickup, with a single true and one timer. The end comes
    // before 12.1 s, so the second pickup neither restarts the effect nor switches it off in
    // between.
    RunSeconds(10.9f);
    EXPECT_EQ(switches, std::vector{true});
    EXPECT_EQ(Scenes::FindAll<ItemTimer>().size(), 1u);

    RunSeconds(0.2f);
    EXPECT_EQ(switches, (std::vector{true, false}));
    EXPECT_TRUE(Scenes::FindAll<ItemTimer>().empty());
    EXPECT_EQ(CountShown(93005), 0);
}

TEST_F(ShipPickups, HealsGiveAFifthOrEverything) {
    Fly();
    // Leaves 100 of 3100 health. A heal adds a fifth of the full 3100, which is 620, and gives
    // 720.
    Hit(3000);
    Collect(PickupId::Heal);
    EXPECT_EQ(health->currentHp, 720);

    // The flag holds for one heal: the next one fills the health and clears it.
    ItemManager::Instance()->isHealFull = true;
    Collect(PickupId::Heal);
    EXPECT_EQ(health->currentHp, 3100);
    EXPECT_FALSE(ItemManager::Instance()->isHealFull);

    ship->playerPickups->CollectSupply(SupplyId::MaxHealth, 2);
    EXPECT_FLOAT_EQ(health->currentHp, 3100 * 1.536f);
}

TEST_F(ShipPickups, DamageSuppliesReplaceEachOtherAndCannonRoundsStopAtThree) {
    Fly();
    Collect(PickupId::MainGunDamage);
    // The supply's 0.45 stands alone, without the earlier pickup's bonus added to it. The drone
    // bonus below follows the same rule.
    ship->playerPickups->CollectSupply(SupplyId::MainGunDamage, 3);
    EXPECT_FLOAT_EQ(ship->GetIncMainGunDamage(), 0.45f);

    Collect(PickupId::DroneDamage);
    ship->playerPickups->CollectSupply(SupplyId::SuperDrones, 1);
    EXPECT_FLOAT_EQ(ship->GetIncDroneDamage(), 1.25f);

    for (int pickup = 0; pickup < 4; ++pickup) Collect(PickupId::CannonShot);
    EXPECT_EQ(ship->GetMultiCannon(), 3);
}

TEST_F(ShipPickups, EveryKindCanBeTaken) {
    Fly();
    // Counts through the ids as plain numbers, so a new kind is covered only if its id lies
    // between these two.
    for (int id = PickupId::SmallCoin; id <= PickupId::CannonDamage; ++id) Collect(id);
    RunSeconds(3);
    EXPECT_EQ(DataCollect::LootBox, 1);
    EXPECT_EQ(GamePlayManager::Instance()->lvShockWave, 1);
}

TEST_F(ShipPickups, TheDeadRayStrikesTheNearestBulletEveryFiveSeconds) {
    Fly();
    const Ref<Node> far = HangingBullet({4, 8});
    const Ref<Node> near = HangingBullet({-2, -3});
    ship->playerPickups->CollectSupply(SupplyId::DeadRay, 1);
    RunSeconds(1);
    EXPECT_FALSE(near->IsShown());

    // Taken 1 s after the first level, this must not strike at once: the far bullet is still there
    // at 4.9 s and gone by 5.2 s.
    ship->playerPickups->CollectSupply(SupplyId::DeadRay, 2);
    RunSeconds(3.9f);
    EXPECT_TRUE(far->IsShown());
    RunSeconds(0.3f);
    EXPECT_FALSE(far->IsShown());
}
