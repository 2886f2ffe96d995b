/*
 * Checks the numbers of a run: enemy health, damage and gold, revive and overdrive prices, talent
 * damage and the choice of supplies. Campaign figures are read from the game set up last, so
 * PlayStage or another setup call has to come before the lookup it should affect. That setup, like
 * the drone flag and the forced test item, is shared state which outlasts the call.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/balance/run/data_balance_enemies.h"
#include "data/balance/run/data_balance_items.h"
#include "data/balance/run/data_balance_overdrive.h"
#include "data/balance/run/data_balance_reborn.h"
#include "data/balance/run/data_balance_talent.h"
#include "data/drone_wing_state.h"
#include "data/save/data_save_play.h"
#include "play/run/game_setup.h"

using DataBalanceEnemyDamage::GetEnemyDamage;
using DataBalanceEnemyHp::GetRealHp;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

// Ten stages make a chapter, so stage 29 belongs to chapter 2.
void PlayStage(int stage, int level = 0) {
    GameSetup::SetNewGameCampaign(stage, stage / 10, level);
}

// Only the ids are filled in. The rows depend on the stage and level being played, so those have
// to be set first.
std::vector<DataItemSuppliesIngame> UntakenSupplies() {
    std::vector<DataItemSuppliesIngame> states;
    for (const auto& row : DataBalanceItems::GetAllDataItems()) states.push_back({row.id});
    return states;
}

}  // namespace

TEST(EnemyBalance, CampaignHealthGrowsWithStageWaveAndLevel) {
    // Waves count from 0 and a negative one is treated as 0, so wave -3 gives 4.8 again.
    const struct {
        int stage, level, wave;
        float health;
    } cases[] = {
        {0, 0, 0, 4.8f},   {0, 2, 0, 33.12f},   {0, 0, -3, 4.8f},    {0, 0, 20, 48},
        {5, 0, 1, 10.56f}, {6, 0, 1, 14.336f},  {10, 1, 2, 101.66f}, {19, 0, 4, 117.75f},
        {20, 0, 4, 200},   {89, 0, 7, 4632.5f}, {99, 2, 7, 41055},
    };
    for (const auto& c : cases) {
        PlayStage(c.stage, c.level);
        EXPECT_NEAR(GetRealHp(30001, c.wave, 100, 0), c.health, c.health * 1e-5f) << c.stage;
    }
}

TEST(EnemyBalance, TheFirstBossHasItsOwnHealthOnTheFirstStageOnly) {
    PlayStage(0);
    EXPECT_NEAR(GetRealHp(39004, 0, 100, 0), 86400, 1);
    EXPECT_NEAR(GetRealHp(39004, 0, 100, 9), 93600, 1);
    PlayStage(1);
    EXPECT_NEAR(GetRealHp(39004, 0, 100, 0), 4.896f, 1e-3f);
}

TEST(EnemyBalance, CampaignDamageFollowsItsFourCurves) {
    // Neighbouring stages such as 4 and 5 sit on either side of a change of curve, where damage
    // jumps from 214.2 to 595.
    const std::pair<int, float> cases[] = {{0, 85},    {4, 214.2f}, {5, 595},   {9, 663},
                                           {10, 1581}, {29, 2924},  {30, 3012}, {58, 5476},
                                           {59, 5565}, {99, 7765}};
    for (const auto& [stage, damage] : cases) {
        PlayStage(stage);
        EXPECT_NEAR(GetEnemyDamage(1000), damage, 0.01f) << stage;
        PlayStage(stage, 2);
        EXPECT_NEAR(GetEnemyDamage(1000), 3 * damage, 0.03f) << stage;
    }
}

TEST(EnemyBalance, OtherModesIgnoreTheStage) {
    // Stage 50 on level 2 would show in the figures below if another mode still looked at it.
    PlayStage(50, 2);
    GameSetup::SetNewGameArena(3, 0);
    EXPECT_FLOAT_EQ(GetRealHp(30001, 10, 100, 0), 987.5f);
    EXPECT_FLOAT_EQ(GetEnemyDamage(100), 750);

    GameSetup::SetNewGameChallenge(0, 2, {});
    EXPECT_FLOAT_EQ(GetRealHp(30001, 1, 100, 0), 448);
    EXPECT_FLOAT_EQ(GetEnemyDamage(100), 198);
    GameSetup::SetNewGameChallenge(1, 2, {false, false, true});
    EXPECT_FLOAT_EQ(GetRealHp(30001, 1, 100, 0), 826.336f);
    EXPECT_FLOAT_EQ(GetEnemyDamage(100), 495);

    GameSetup::GameMode = GameMode::Trial;
    EXPECT_FLOAT_EQ(GetRealHp(30001, 7, 100, 0), 20);
    EXPECT_FLOAT_EQ(GetEnemyDamage(100), 100);
}

TEST(EnemyBalance, GoldDropsAverageOutByEnemy) {
    const std::pair<int, double> cases[] = {
        {95000, 0},   {30036, 30},  {36500, 120},  {37001, 250},  {39001, 200},  {39004, 450},
        {30002, 1.5}, {30042, 5.4}, {30004, 11.7}, {36000, 11.7}, {38002, 11.7}, {39000, 11.7}};
    constexpr int kills = 10000;
    for (const auto& [id, average] : cases) {
        double gold = 0;
        // A single drop is random, so the mean of many is compared.
        for (int kill = 0; kill < kills; ++kill) gold += DataBalanceDropItems::GetGoldDrop(id);
        EXPECT_NEAR(gold / kills, average, 0.25) << id;
    }
}

TEST(RunPrices, RevivesDoubleUpToACapAndOverdriveKeepsItsPriceForTheLaunch) {
    EXPECT_EQ(DataBalanceReborn::GetRebornCost(-1, 0), 150);
    EXPECT_EQ(DataBalanceReborn::GetRebornCost(0, 3), 225);
    EXPECT_EQ(DataBalanceReborn::GetRebornCost(5, 2), 2400);

    DataSavePlay::ChapterUnlocked.Set(3);
    // The price is fixed by the first reading: chapter 3 gives 128, and chapter 7 no longer
    // changes it. An earlier reading in the same process could fix another price.
    EXPECT_EQ(DataBalanceOverdrive::PriceRuby(), 128);
    DataSavePlay::ChapterUnlocked.Set(7);
    EXPECT_EQ(DataBalanceOverdrive::PriceRuby(), 128);
}

TEST(TalentBalance, DamageHasAFloorAndBossesTakeAShare) {
    using namespace DataBalanceTalent;
    // A fifth of 1e5 would be 20000, and the floor lifts it to 45000; a fifth of 1e6 is above the
    // floor. At id 37000 the share is down to 0.64%, or 6400 of 1e6.
    EXPECT_FLOAT_EQ(GetRocketDamage(30001, 1e5f), 45000);
    EXPECT_FLOAT_EQ(GetRocketDamage(36999, 1e6f), 200000);
    EXPECT_FLOAT_EQ(GetRocketDamage(37000, 1e6f), 6400);
    EXPECT_FLOAT_EQ(GetBombAttackDamage(37000, 1000), 24300);
    EXPECT_FLOAT_EQ(GetShieldAttackDamage(30001, 1000), 40000);
    EXPECT_FLOAT_EQ(GetShieldAttackDamage(39004, 1e7f), 4500);
    EXPECT_FLOAT_EQ(GetShieldAttackDamage(39004, -5), 0);
    EXPECT_FLOAT_EQ(DamageItemLaser(39004, 1e4f), 64);
}

TEST(Supplies, TheFirstStagesOfferFewerOnTheirEasiestLevel) {
    const struct {
        int stage, level, supplies, onScreen;
    } cases[] = {{3, 0, 3, 1}, {3, 1, 8, 1}, {4, 0, 3, 2},
                 {5, 0, 5, 2}, {6, 0, 8, 2}, {9, 0, 8, 3}};
    for (const auto& c : cases) {
        PlayStage(c.stage, c.level);
        EXPECT_EQ(std::ssize(DataBalanceItems::GetAllDataItems()), c.supplies) << c.stage;
        EXPECT_EQ(DataBalanceItems::MaxScreenItems(), c.onScreen) << c.stage;
    }
}

TEST(Supplies, ThePickGoesByWeightAmongWhatIsLeft) {
    PlayStage(20);
    auto states = UntakenSupplies();
    states[5].level = 6;  // cannon damage, past its highest level
    DroneWingState::IsDoubled = true;
    const int ignored[] = {0, 12};
    const int maxed[] = {1, 3};

    std::map<int, int> picks;
    // What is ignored, maxed, past its level or already doubled drops out, and two ids remain,
    // weighted 45 to 100. Of 14500 drops, 14500 * 45 / 145 = 4500 should be drone damage.
    for (int drop = 0; drop < 14500; ++drop) {
        const auto offer = DataBalanceItems::GetRandomItems(states, ignored, maxed).at(0);
        ASSERT_THAT(offer.level, testing::AnyOf(1, 2));
        ++picks[offer.id];
    }
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[SupplyId::DroneDamage], 4500, 200);

    // Only the double drones would be left, and the flag set above rules them out.
    const int allButDoubleDrones[] = {1, 3, 2, 7};
    EXPECT_TRUE(DataBalanceItems::GetRandomItems(states, ignored, allButDoubleDrones).empty());

    // This forces the item whatever the weights say; it stays set, so a weighted pick placed after
    // it would be overridden.
    DataBalanceItems::idItemTest = SupplyId::SuperPower;
    EXPECT_THAT(DataBalanceItems::GetRandomItems(states, {}, {}),
                ElementsAre(DataItemSuppliesIngame{0, 5, true}));
}

TEST(Supplies, BonusesReadAsRoundPercentages) {
    // A decimal is kept where the figure needs it: 30% but 26.8%.
    EXPECT_THAT(DataBalanceItems::GetSupplyInfo(2, 2), EndsWith("by 30%"));
    EXPECT_THAT(DataBalanceItems::GetSupplyInfo(4, 1), EndsWith("by 26.8%"));
    EXPECT_EQ(DataBalanceItems::GetSupplyName(2, 3), "Main Gun Boost [LV 3]");
}
