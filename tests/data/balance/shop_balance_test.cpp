/*
 * Exercises the shop's rules end to end: what boxes roll and credit, how blueprints are priced,
 * and when sale packs appear and expire. The fixture switches to virtual time in UTC and
 * initialises the equipment save, so a test can move days forward and compare exact dates and
 * seconds. Tests for packs reach a stage first, which starts the offer, and then read the resolved
 * combo, its availability and the home notices. Saved preferences and the notice lists are the
 * state that carries a result from one call to the next.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/balance/shop/data_balance_shop_boxes.h"
#include "data/balance/shop/shop_data_balance.h"
#include "data/dev_settings.h"
#include "data/home_notices.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "engine/resources/resources.h"
#include "platform/clock.h"
#include "support/time_zone.h"

using namespace DataBalanceShopBoxes;
using DataSaveShop::ResolvedCombo;
using enum TypeBoxEquipment;
using testing::ElementsAre;

namespace {

// In seconds, the unit the virtual clock advances by, so 12 * day is 1036800.
constexpr double day = 86400;

class Shop : public testing::Test {
protected:
    Shop() {
        platform::Clock::UseVirtualTime();
        UseTimeZone("UTC");
        DataSaveEquipments::CheckInit();
    }

    // GetRandomGifts lowers the chance it is handed, so taking wishChance by value lets a test
    // pass a literal and ignore the change.
    static Gift Roll(TypeBoxEquipment type, float wishChance = 0, bool forceS = false) {
        return GetRandomGifts(type, wishChance, forceS);
    }

    // The target has to be stored before the check, because the check is what puts the pack for
    // the reached stage on sale.
    static void ReachStage(int stage) {
        DataSavePlay::StageTarget.Set(stage);
        CheckActiveSalePack();
    }

    // Leaves the shop with no new item to offer, the state in which it falls back to blueprints or
    // withholds a pack.
    static void OwnEverything() {
        for (const int id : ItemCatalogue::AllIds()) ItemCatalogue::Unlock(id);
    }
};

}  // namespace

TEST_F(Shop, BoxesRollTheirAdvertisedOddsAndCreditWhatTheyShow) {
    const struct {
        TypeBoxEquipment type;
        // Indexed by rarity. Normal lists two values and the other three become zero, so a rarity
        // of 2 or more is held to the same tolerance around 0.
        std::array<double, 5> percents;
        int fewest, most;
    } boxes[] = {{Normal, {55, 45}, 3, 6}, {RaceX1, {35, 30, 20, 10, 5}, 6, 11}};
    // Each roll adds 0.0125 points. At 55 percent the standard deviation over 8000 rolls is about
    // 0.56 points, so the tolerance of 1.5 is some 2.7 deviations wide.
    constexpr int rolls = 8000;
    // Kept across both boxes, because the blueprints credited to the save add up across them too.
    std::map<int, int> shown;
    for (const auto& box : boxes) {
        std::array<double, 5> percents{};
        std::set<int> numbers;
        for (int roll = 0; roll < rolls; ++roll) {
            const Gift gift = Roll(box.type);
            percents.at(gift.rarity) += 100.0 / rolls;
            numbers.insert(gift.number);
            shown[gift.id] += gift.number;
        }
        EXPECT_THAT(percents, testing::Pointwise(testing::DoubleNear(1.5), box.percents));
        // The set is sorted, so its ends are the smallest and largest amounts seen. Equality
        // demands that both limits are actually rolled, not just respected.
        EXPECT_EQ(*numbers.begin(), box.fewest);
        EXPECT_EQ(*numbers.rbegin(), box.most);
    }
    EXPECT_EQ(shown.size(), ItemCatalogue::AllIds().size());
    for (const auto& [id, number] : shown) {
        EXPECT_EQ(DataSaveEquipments::GetBlueprints(id).own, number) << id;
    }
}

TEST_F(Shop, AWishHitLowersTheChanceAndKeepsTheFirstRollForLater) {
    DataSaveShop::WishOfLegendaryBox.Set(3007);
    // Above 100, so the wish is sure to hit. The hit brings this variable down to 40 through the
    // reference.
    float chance = 120;
    EXPECT_EQ(GetRandomGifts(RaceX1, chance, true), ItemCatalogue::BlueprintGift(3007, 12));
    EXPECT_EQ(chance, 40);

    // The wish answered the call above without using up the first RaceX1 roll, which is still
    // there to give its rarity of 2.
    EXPECT_EQ(Roll(RaceX1).rarity, 2);
    EXPECT_EQ(Roll(RaceX10, 0, true).rarity, 3);
    EXPECT_EQ(Roll(Normal, 0, true).rarity, 0);
    EXPECT_EQ(PlayerPreferences::GetInt("COUNT_OPEN_BOX_RACEX10", 0), 1);

    // This wish does not come out of a Normal box even at a chance of 120: the gift has id 0 and
    // the saved wish stays as it was.
    DataSaveShop::WishOfRaceBox.Set(77777);
    EXPECT_EQ(Roll(Normal, 120).id, 0);
    EXPECT_EQ(DataSaveShop::WishOfRaceBox(), 77777);
}

TEST_F(Shop, LootBoxesHoldAFewBlueprintsOfPlainGear) {
    for (int box = 0; box < 300; ++box) {
        const Gift gift = GetRandomGifts();
        // ASSERT ends the test at the first bad box instead of repeating the failure for the rest
        // of the 300.
        ASSERT_EQ(gift.type, GiftType::BlueprintEquipment);
        ASSERT_TRUE(gift.rarity <= 1 && gift.number >= 1 && gift.number <= 4);
    }
}

TEST_F(Shop, RandomGiftsFollowTheirWeightsAndCreditNothing) {
    // Counts by the type of each gift. 2000 of 10500 is about 19 percent, with a standard
    // deviation near 40, so 150 leaves ample room for chance.
    EXPECT_NEAR(std::ranges::count(GetRandomBoxGifts(10500), GiftType::Gold, &Gift::type), 2000,
                150);

    OwnEverything();
    EXPECT_THAT(GetBlueprintRarityProbability(), ElementsAre(35, 30, 25, 8, 2));
    std::set<int> ids;
    int total = 0;
    for (const Gift& gift : GetRandomBlueprintGifts(200)) {
        // insert reports false for an id already present, so a blueprint may appear in just one
        // gift of the batch.
        EXPECT_TRUE(ids.insert(gift.id).second);
        EXPECT_EQ(DataSaveEquipments::GetBlueprints(gift.id).own, 0);
        total += gift.number;
    }
    // The argument is the number of blueprints shared out among the gifts, not the number of
    // gifts.
    EXPECT_EQ(total, 200);
}

TEST_F(Shop, TheWishListGoesByKindThenRarity) {
    std::vector<int> ids;
    for (const EquipmentSort& row : GetListSorted(0)) ids.push_back(row.id);
    // The thousands of an id give its kind, and kinds run from 3 down to 0. Within a kind rarity
    // decides, which is why 1001 and 1005 come before 1000.
    EXPECT_THAT(ids, ElementsAre(3000, 3002, 3003, 2000, 2001, 1001, 1005, 1000, 4, 0));
    EXPECT_EQ(GetListSorted(1).size(), 35u);
}

TEST_F(Shop, BlueprintPrices) {
    // The sale is a percentage and the price covers the whole number: 50 of id 2 cost 1800, or 36
    // each, and ten of id 1002 at 20 percent off cost 72, which is 80 percent of 90.
    const struct {
        int id;
        float saleOff;
        int number, price;
    } cases[] = {{1002, 20, 10, 72}, {2, 0, 50, 1800}, {4003, 95, 1, 21}, {4900, 0, 1, 600},
                 {5000, 0, 1, 91},   {1000, 50, 1, 0}, {1777, 0, 10, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShopDataBalance::GetBlueprintPrice(c.id, c.saleOff, c.number), c.price) << c.id;
    }
}

TEST_F(Shop, AComboPackFitsThePlayerAndIsOfferedOnceForItsDuration) {
    ReachStage(15);
    EXPECT_EQ(ResolvedCombo(15), "I1,I1004,I2002,I3002");
    EXPECT_EQ(GetComboHeroGift(GetComboGifts(15))->id, 1004);
    // Starts at 0 so that the 15 expected below can only have been written by the call.
    int stage = 0;
    EXPECT_TRUE(IsItemInActiveComboPack(2002, stage));
    EXPECT_EQ(stage, 15);

    ReachStage(25);
    EXPECT_EQ(ResolvedCombo(25), "I3,I1002,I2007,I3000");

    // The offer still stands at exactly 12 days and ends one second later. Reaching stage 15 again
    // afterwards neither reopens it nor adds a third notice.
    platform::Clock::Advance(12 * day);
    EXPECT_TRUE(IsAvailableSaleComboPack(15));
    platform::Clock::Advance(1);
    ReachStage(15);
    EXPECT_FALSE(IsAvailableSaleComboPack(15));
    EXPECT_EQ(HomeNotices::AllSalePacks.size(), 2u);

    ReachStage(35);
    EXPECT_EQ(ResolvedCombo(35), ResolvedCombo(15));
}

TEST_F(Shop, BlueprintsStandInForAKindThatHasNothingToOffer) {
    ItemCatalogue::Unlock(2);
    ItemCatalogue::Unlock(5);
    // The fuselage in use is 5, and it is its blueprints, B5, that fill the place of a fuselage in
    // the combo. This combo lasts 30 days rather than 12.
    DataSaveEquipments::IdSpaceship.Set(0, 5);
    ReachStage(15);
    EXPECT_EQ(ResolvedCombo(15), "I1009,I2005,I3006,B5");
    EXPECT_EQ(DataSaveShop::ComboDuration(15), 30 * day);

    OwnEverything();
    ReachStage(25);
    EXPECT_FALSE(IsAvailableSaleComboPack(25));
}

TEST_F(Shop, ACombosOwnedItemsBecomeBlueprintsAndItIsGrantedOnce) {
    // Mixes usable entries with a blank, an unknown letter, a missing number and one too large for
    // an int. The unusable ones are dropped, and the owned item 1 becomes B1, which appears once
    // in the result.
    ResolvedCombo.Set(15, "I1,B1,,x,Iabc,I99999999999,I2003");
    ItemCatalogue::Unlock(1);
    GrantComboPack(15);
    GrantComboPack(15);
    EXPECT_EQ(ResolvedCombo(15), "B1,I2003");
    // Two grants leave 50 blueprints, the amount of one, so the second call added nothing.
    EXPECT_EQ(DataSaveEquipments::BlueprintSpaceship(1), 50);
    EXPECT_TRUE(DataSaveEquipments::IsUnlocked(2003));
    EXPECT_TRUE(DataSaveShop::IsPaidUser() && DataSaveShop::IsPurchasedAnyIAP());
}

TEST_F(Shop, SettingTheClockBackDoesNotRestartACombo) {
    ReachStage(15);
    platform::Clock::Set(platform::Clock::Now().AddDays(-3));
    ReachStage(15);
    // With the clock three days before the start the pack counts as unavailable, and its notice is
    // not entered a second time.
    EXPECT_FALSE(IsAvailableSaleComboPack(15));
    EXPECT_EQ(HomeNotices::AllSalePacks.size(), 1u);
}

TEST_F(Shop, PacksMadeForADeveloperGiveWayToTheRealOne) {
    Resources::Define("DevSettings", "{asset: DevSettings, showAllPacks: true}");
    // Available through the switch alone, as no stage has been reached yet.
    EXPECT_TRUE(IsAvailableSaleComboPack(95));
    ReachStage(15);
    EXPECT_EQ(ResolvedCombo(95), "");
    EXPECT_EQ(ResolvedCombo(15), "I1,I1004,I2002,I3002");
}

TEST_F(Shop, TheDeveloperNoticeNamesTheSwitchesThatAreOn) {
    Resources::Define("DevSettings", "{asset: DevSettings, showAllPacks: true}");
    EXPECT_TRUE(DevSettings::IsAnyFlagOn());
    EXPECT_EQ(DevSettings::GetOnFlagsDescription(),
              "- Hien thi moi goi ban (showAllPacks): nguoi choi se thay TAT CA goi sale ngay tu "
              "dau.\n");
}

TEST_F(Shop, EachKindOfPackKeepsItsOwnTimeOnSale) {
    using namespace DataSaveShop;
    const std::pair<void (*)(int), double (*)(int)> kinds[] = {
        {ActiveSaleComboBundle, GetSaleComboBundleTimeRaw},
        {ActiveSaleFuselageBundle, GetSaleFuselageBundleTime},
        {ActiveSaleEquipmentBundle, GetSaleEquipmentBundleTime},
    };
    for (const auto& [start, secondsOnSale] : kinds) {
        // All three kinds use number 7, so a start time shared between kinds would show here as
        // something other than -1 on the second pass.
        EXPECT_EQ(secondsOnSale(7), -1);
        start(7);
        platform::Clock::Set(platform::Clock::Now().AddSeconds(60));
        // The time counts up from the start of the sale. It is compared with a small tolerance
        // because it is a double.
        EXPECT_NEAR(secondsOnSale(7), 60, 1e-3);
        EXPECT_EQ(secondsOnSale(8), -1);
    }
}

TEST_F(Shop, AnOfferIsShownOnceALaunchUntilItIsQueuedAgain) {
    using Key = std::pair<DataSalePack, std::string>;
    for (const auto& [pack, key] : {Key{{15, TypeSale::SaleCombo}, "SaleCombo_15"},
                                    Key{{-1, TypeSale::SaleZone}, "SaleZone_-1"}}) {
        EXPECT_EQ(HomeNotices::SalePackKey(pack), key);
        // Stands in for the offer having been shown. Queuing it again below removes its key and
        // leaves the other.
        HomeNotices::shownSalePacksThisSession.insert(key);
    }
    HomeNotices::EnqueueSalePackShowAgain({15, TypeSale::SaleCombo});
    EXPECT_THAT(HomeNotices::shownSalePacksThisSession, ElementsAre("SaleZone_-1"));
}
