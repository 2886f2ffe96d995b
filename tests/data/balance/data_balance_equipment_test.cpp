/*
 * Checks the balance figures of equipment and fuselages: prices, damage and power, caps on levels
 * and ranks, squadron unlocks, descriptions and gun output. The formulas are compared as a table
 * of values, while the tests on progress write to the save data and watch the answers change, so
 * the order of their steps matters. Gear and fuselages are both named by id and share some of the
 * same calls.
 */
#include "data/balance/equipment/data_balance_equipment.h"

#include <gtest/gtest.h>

#include <tuple>

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_fuselage.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/home_notices.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_spaceship.h"
#include "engine/resources/resources.h"

using namespace DataBalanceEquipment;
using namespace DataSaveEquipments;

namespace {

// Copies the default row, so the changes stay out of the table. The id must be a known one, as the
// result of the lookup is dereferenced.
Equipment Item(int id, int level = 0, int rank = 0) {
    Equipment item = *FindDefault(id);
    item.level = level;
    item.rank = rank;
    return item;
}

}  // namespace

TEST(EquipmentBalance, Formulas) {
    using DataBalanceSpaceship::GetUpgradeStatPrice;
    using Stat = SpaceshipBaseStat;
    // Where item 1003 at level 50 and rank 4 has no further upgrade, its next score is -1.
    // Otherwise that score follows the step that is due: at level 10 and rank 0 this is a rank,
    // hence the same 104949 as for rank 1.
    const std::pair<float, float> cases[] = {
        {GetGoldUpgradeEquipmentCost(Item(1003)), 600},
        {GetGoldUpgradeEquipmentCost(Item(1003, 23)), 75000},
        {GetGoldUpgradeEquipmentCost(Item(1004, 10)), 4400},
        {GetGoldUpgradeEquipmentCost(Item(1000, 73)), 55000},
        {GetRubyUnlockEquipmentCost(Item(2001)), 0},
        {GetRubyUnlockEquipmentCost(Item(2009)), 2160},
        {GetRubyUnlockEquipmentCost(Item(3003)), -1},
        {GetDroneSupportAmount(3004, 6), 1},
        {GetDroneSupportAmount(3001, 2), 0.4f},
        {GetDroneSupportPerStar(-1), 0.05f},
        {GetDroneSupportPerStar(2), 0.1f},
        {GetDroneSupportPerStar(9), 0.2f},
        {GetEquipmentDamage(Item(1003, 10, 2)), 50 + 100 + 200},
        {GetEquipmentDamageAdd(40, 3), 6},
        {GetEquipmentDamage(0, 1000, 40, 3), 18 + 40 + 52},
        {GetEquipmentDamage(2, 2000, 100, 10), 135 + 100 + 270 + 3 * 6},
        {GetEquipmentDamage(-1, 3000, 100, 10), 250},
        {GetPowerScore(Item(1003, 10, 1)), 104949},
        {GetPowerScore(Item(2)), 0},
        {GetNextUpgradePowerScore(Item(2001)), 1035},
        {GetNextUpgradePowerScore(Item(1003, 10, 0)), 104949},
        {GetNextUpgradePowerScore(Item(1003, 50, 4)), -1},
        {GetMaxPowerScore(Item(2001, 3, 1)), 10053},
        {Stat::GetValueWithLevel(2, 0, 0, 12), 7850},
        {Stat::GetValueWithLevel(0, 0, 1, 25), 9000},
        {Stat::GetValueWithLevel(0, 3, 99, 500), 700},
        {Stat::GetMaxStats().healthPoint, 50050},
        {GetUpgradeStatPrice(0, 0, 0), 420},
        {GetUpgradeStatPrice(0, 0, 12), 33600},
        {GetUpgradeStatPrice(0, 0, 13), 32760},
        {GetUpgradeStatPrice(0, 0, 15), 34440},
        {GetUpgradeStatPrice(0, 2, 2), 1080},
        {GetUpgradeStatPrice(2, 1, 13), 234000},
        {DataBalanceSpaceship::GetUpgradeStatMinPrice(0), 320},
    };
    for (int row = 0; const auto& [value, expected] : cases) {
        EXPECT_FLOAT_EQ(value, expected) << "row " << row;
        ++row;
    }
}

TEST(EquipmentBalance, TheTablesEndAtTheLastRank) {
    const std::tuple<int, bool, bool> cases[] = {
        {4, false, false},
        {5, false, true},
        {6, true, true},
    };
    for (const auto& [rank, isMaxGear, isMaxFuselage] : cases) {
        EXPECT_EQ(IsMaxRankEquipment(rank), isMaxGear) << rank;
        EXPECT_EQ(IsMaxRankSpaceship(rank), isMaxFuselage) << rank;
        // At ranks 4 to 6 the three costs add up to 0, and asking for a price beyond the last rank
        // does not throw.
        EXPECT_EQ(GetRubyUpgradeEquipmentRankCost(Item(1000, 0, rank)) +
                      GetRubyUpgradeSpaceshipCost(0, rank) + GetBlueprintEquipmentCost(Item(1000)),
                  0);
    }
}

TEST(EquipmentBalance, LevelsStopAtTheCapUntilBlueprintsLiftIt) {
    Datas();
    EXPECT_TRUE(IsCanLevelUpWithGold(1000));
    EXPECT_FALSE(IsCanLevelUpWithGold(1002));
    EXPECT_TRUE(IsCanFocusUpgrade());
    // Level 10 is the cap at rank 0, so gold that was accepted for item 1000 before is refused
    // now.
    for (const int id : {1000, 1005}) SaveEquipmentData(Item(id, 10));
    EXPECT_FALSE(IsCanLevelUpWithGold(1000));

    // Own and general blueprints count together: 30 + 19 is one short of the 50 needed, and the
    // one added below completes them.
    BlueprintEquipment.Set(1000, 30);
    GeneralBlueprint.Set(1000, 19);
    EXPECT_FALSE(IsCanRankUpEquipment(1000));
    EXPECT_EQ(GetStringEquipmentUpgradeRankCost(Item(1000)),
              "<color=red><sprite name=blueprint_icon_c>30+<color=yellow>19</color>/50</color>");
    EXPECT_EQ(DataBalanceSpaceship::GetStringEquipmentUpgradeCost(2, 3),
              "<sprite name=blueprint_icon_ss><color=red>0/350</color>");
    GeneralBlueprint.Add(1000, 1);
    EXPECT_TRUE(IsCanRankUpEquipment(1000));
    EXPECT_FALSE(IsCanFocusUpgrade());  // the hint counts an item's own blueprints only

    EXPECT_EQ(GetUpMaxSavingPercent(1000), 80);  // 600 are missing
    // The grant raises the rank to 4 and leaves the level at 10, after which there is nothing left
    // to buy or save.
    GrantUpMax(1000);
    EXPECT_EQ(GetEquipmentData(1000), Item(1000, 10, 4));
    EXPECT_FALSE(IsCanBuyUpMax(1000));
    EXPECT_EQ(GetUpMaxSavingPercent(1000), 0);

    // With its own blueprints, an item at its level cap is pointed at, unless it has no rank left.
    BlueprintEquipment.Set(1000, 100);
    // The cap grows with the rank: 10 at rank 0, 40 at rank 3 and 50 at rank 4, this item's last.
    SaveEquipmentData(Item(1000, 40, 3));
    EXPECT_TRUE(IsCanFocusUpgrade());
    SaveEquipmentData(Item(1000, 50, 4));
    EXPECT_FALSE(IsCanFocusUpgrade());

    // A fuselage whose four stats are at the cap of its rank has nothing to spend gold on.
    DataSaveResources::Gold.Set(1'000'000);
    for (int stat = 0; stat < DataBalanceSpaceship::NumberStats; ++stat) {
        DataSaveSpaceship::SetLevel(0, stat, SpaceshipBaseStat::GetMaxLevel(0));
    }
    EXPECT_FALSE(IsCanLevelUpWithGold(0));
    // One stat a single level below the cap is enough to make gold useful again; with a million in
    // hand, the price is not what decides.
    DataSaveSpaceship::SetLevel(0, 3, SpaceshipBaseStat::GetMaxLevel(0) - 1);
    EXPECT_TRUE(IsCanLevelUpWithGold(0));
}

TEST(EquipmentBalance, TheSecondSquadronIsFreeAndTheThirdIsNot) {
    DataSavePlay::StageTarget.Set(6);
    EXPECT_FALSE(TryAutoUnlockFreeSquadron(1));
    DataSavePlay::StageTarget.Set(30);
    // Squadrons open in order: stage 30 is enough for index 2 only once index 1 has been unlocked,
    // as the same question shows after the free unlock.
    EXPECT_FALSE(IsCanUnlockSquadron(2));
    EXPECT_TRUE(TryAutoUnlockFreeSquadron(1));
    EXPECT_TRUE(DataSaveSpaceship::IsUnlocked(4) && HomeNotices::isDelayCheckSalePack);
    EXPECT_EQ(IdSpaceship(1), 4);
    EXPECT_TRUE(IsCanUnlockSquadron(2));
    EXPECT_FALSE(TryAutoUnlockFreeSquadron(2));
    // The squadrons tested are 0 to 2; index 3 is past the end, so its price throws.
    EXPECT_THROW(GetRubyCostUnlockSquadron(3), std::out_of_range);
}

TEST(EquipmentBalance, EveryItemIsDescribedInWords) {
    std::string all;
    for (const auto& [id, item] : DefaultDatas()) {
        all += GetStarBonusDescription(Item(id, 0, 1));
        for (const std::string& trait : GetEquipmentTraits(item)) all += trait;
    }
    for (const int id : DefaultSpaceshipDatas().Keys()) {
        all += DataBalanceFuselage::GetStarPerkListText(id, 0) +
               DataBalanceFuselage::GetStarPerkListTextShort(id, 0) +
               DataBalanceFuselage::GetNextStarPerkText(id, 0) +
               language::LanguageManager::GetText(fmt::format("txt_spaceship_statname_{}", id % 4));
    }
    EXPECT_EQ(all.find("txt_"), std::string::npos) << all;

    const std::string drone = GetStarBonusDescription(Item(3001, 0, 2));
    // Rank 2 shows three stars: the line for the third is lit, the one for the fourth is grey.
    EXPECT_NE(drone.find("\n<color=#00E4FF>3<sprite name=star_yellow> "), std::string::npos);
    EXPECT_NE(drone.find("\n<color=#B8B8B8>4<sprite"), std::string::npos);
    EXPECT_TRUE(drone.ends_with(": +40%</color>")) << drone;
    EXPECT_EQ(DataBalanceFuselage::GetNextStarPerkText(0, 4), "");
}

TEST(EquipmentBalance, GunFiguresComeFromTheDataAssets) {
    // The number in the asset path is the id's last digits plus one: 1003 reads MainGun 4 and 3005
    // reads Drone 6.
    Resources::Define(
        "Datas/Weapons/MainGun/MainGun 4/DataCallMainGun 4",
        "{asset: DataCallGun, data: {asset: GunBulletData, damage: 40, shotRate: 0.5}}");
    Resources::Define(
        "Datas/Weapons/Drone/Drone 6/DataCallDrone 6",
        "{asset: DataCallGun, type: GunLaser, data: {asset: DataBalanceDrone6, damage: 62}}");
    Resources::Define("Datas/Weapons/Cannon/Cannon 1/DataCallCannon 1", "asset: DataCallGun");
    // shotRate is a divisor, so a smaller value means more output: 100 * 5 / 0.5 = 1000.
    EXPECT_FLOAT_EQ(GetEffectiveOutput(Item(1003), 10, 0), 100 * 5 / 0.5f);
    EXPECT_FLOAT_EQ(GetEffectiveOutput(Item(3005), 0, 0), 1600);
    // The cannon's asset has no data block and id 0 is a fuselage, so both give null.
    EXPECT_FALSE(GetGunInfo(Item(2000)));
    EXPECT_FALSE(GetGunInfo(Item(0)));
}
