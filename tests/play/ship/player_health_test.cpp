/*
 * Checks how the ship gains, loses and regains health, and in what order its shields take a hit.
 * The tests build a ship, set shields or health directly, strike it with Hit, a bullet or an enemy
 * placed on top of it, and then read health, shields and shown effects. The protective shield
 * works for a time, the one-hit shield is spent by a hit, and the rotating shield is made of
 * plates that stop bullets.
 */
#include "play/ship/ship_test.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "play/ship/player_health_bar.h"

using ShipHealth = ShipTest;

TEST_F(ShipHealth, ComesFromTheFuselageAndItsDronesAndShowsOnTheBar) {
    DataSaveEquipments::SetUnlocked(3000, true);
    // The equipment is saved before Fly, so that the new ship starts with the drone's bonus on its
    // base of 3100.
    DataSaveEquipments::SetLeftEquipments(0, {1000, noItem, 3000});
    Fly();
    EXPECT_FLOAT_EQ(health->currentHp,
                    3100 * (1 + DataBalanceEquipment::GetDroneSupportAmount(3000, 0)));

    const Ref<Node> bar = Scenes::Find<PlayerHealthBar>()->node;
    health->SetCurrentHealth(0.4f);
    // Health of 0.4 is shown as 1, so a ship that is still alive does not read as 0.
    EXPECT_EQ(bar->Find("Bar/Number")->Get<Label>()->Text(), "1");
    EXPECT_TRUE(bar->Find("Weak")->IsActive());
}

TEST_F(ShipHealth, TheProtectiveShieldSparesTheOneHitShieldWhichSparesOneHit) {
    Fly();
    ship->playerShield->SetIsHasShieldOneHit(true);
    GamePlayManager::Instance()->SetActiveProtectiveShield(1);
    Hit(500);
    // The protective shield took the hit alone. After it ends, the second hit uses up the one-hit
    // shield and health stays at 3100; only the third costs 500.
    EXPECT_TRUE(ship->playerShield->IsHasShieldOneHit());

    RunSeconds(1.1f);
    Hit(500);
    EXPECT_EQ(health->currentHp, 3100);
    Hit(500);
    EXPECT_EQ(health->currentHp, 2600);
}

TEST_F(ShipHealth, TheRotatingShieldStopsBulletsOnItsOrbit) {
    Fly();
    ship->playerShield->SetShieldRotate(3);
    // The bullet hangs 1.65 to the left of the ship, on the path of the plates. In 1.2 seconds one
    // of them must sweep over it, and all three must remain.
    const Ref<Node> bullet = HangingBullet(Place() + Vec2{-1.65f, 0});
    RunSeconds(1.2f);
    EXPECT_FALSE(bullet->IsShown());
    EXPECT_EQ(Scenes::FindAll<ShieldPlate>().size(), 3u);
}

TEST_F(ShipHealth, ATopRankShipSurvivesOneLethalHitAndRegenerates) {
    Fly(0, 4);
    const Ref<Node> bullet = HangingBullet({4, 8});
    Hit(1e9f);
    EXPECT_EQ(health->currentHp, 1);
    EXPECT_TRUE(ship->playerShield->IsHasProtectiveShield());
    // The rescue also clears bullets far from the ship.
    EXPECT_FALSE(bullet->IsShown());

    RunSeconds(3.1f);
    // Three per cent of full health has come back on top of the single point left.
    EXPECT_NEAR(health->currentHp, 1 + 0.03f * health->startHp, 0.1f);
    Hit(1e9f);
    // The rescue works once, so a second lethal hit kills.
    EXPECT_FALSE(health->IsAlive());
}

TEST_F(ShipHealth, TheLastStandBeginsAtAQuarterOfFullHealth) {
    Fly(0, 4);
    health->SetCurrentHealth(health->startHp * 0.251f);
    EXPECT_FALSE(ship->playerShield->IsHasProtectiveShield());
    // The limit itself counts: 0.251 of full health does nothing and 0.25 raises the shield. No
    // hit is needed, since setting the health is enough.
    health->SetCurrentHealth(health->startHp * 0.25f);
    EXPECT_TRUE(ship->playerShield->IsHasProtectiveShield());
}

TEST_F(ShipHealth, ARevivedShipIsSafeUntilItsShieldBurstsAndKeepsItsRotatingShield) {
    Fly();
    ship->playerShield->SetShieldRotate(2);
    Hit(1e9f);
    const Ref<Node> hull = ship->GetFuselage()->node;
    EXPECT_FALSE(hull->IsShown());

    // Revival has two stages. The ship is first alive with its collider off, so a lethal hit does
    // nothing; only when IsReborning ends does it become vulnerable again.
    ASSERT_TRUE(RunUntil([&] { return health->IsAlive(); }));
    Hit(1e9f);
    EXPECT_FALSE(hull->Get<Collider>()->IsEnabled());

    ASSERT_TRUE(RunUntil([&] { return !ship->IsReborning(); }));
    EXPECT_EQ(health->currentHp, 3100);
    EXPECT_NEAR_POINT(Place(), {0, -4.6f});
    EXPECT_TRUE(hull->Get<Collider>()->IsEnabled());
    EXPECT_FALSE(ship->playerShield->IsHasProtectiveShield());
    // The protective shield ends in one burst, while both rotating plates come through death and
    // revival.
    EXPECT_EQ(CountShown(91004), 1);
    EXPECT_EQ(Scenes::FindAll<ShieldPlate>().size(), 2u);
}

// An enemy with 2000 health costs 2000 / 20 = 100. The tutorial enemy costs 310 instead, a tenth
// of the ship's 3100. A one-hit shield takes the cost and the enemy still breaks; under the
// protective shield neither side is hurt.
TEST_F(ShipHealth, ARamCostsATwentiethOfTheEnemyAndBreaksAllButBosses) {
    struct Case {
        const char* name;
        int enemyId;
        bool isProtected, hasOneHit;
        float cost;
        bool enemyLives;
    };
    Fly();
    for (const Case& ram : {Case{"ordinary", 30001, false, false, 100, false},
                            Case{"miniboss", 36999, false, false, 100, false},
                            Case{"boss", 37000, false, false, 100, true},
                            Case{"tutorial enemy", 30037, false, false, 310, false},
                            Case{"one-hit shield", 30001, false, true, 0, false},
                            Case{"protective shield", 30001, true, false, 0, true}}) {
        // Health and both shields are set anew for each case, so nothing carries over from the one
        // before.
        health->SetCurrentHealth(3100);
        ship->playerShield->SetIsHasProtectiveShield(ram.isProtected);
        ship->playerShield->SetIsHasShieldOneHit(ram.hasOneHit);
        const Ref<BaseHealth> enemy = Target(Place(), "Enemy", ram.enemyId, 2000);
        enemy->node->tag = "Enemy";
        RunFrames(10);
        EXPECT_FLOAT_EQ(3100 - health->currentHp, ram.cost) << ram.name;
        EXPECT_EQ(enemy->IsAlive(), ram.enemyLives) << ram.name;
        // Gone at once, or it would ram the ship again in the next case.
        enemy->node->DestroyNow();
    }
}
