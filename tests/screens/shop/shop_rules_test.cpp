/*
 * Covers what the shop sells: equipment boxes with their wishes, the blueprint market and the
 * weekly equipment sale. Constructing a BoxOpening rolls the gifts and credits them, while the
 * popups deal cards or correct a wish. The market and the sale keep their offers as text in the
 * save, and roll new ones when that text is unusable or the offers have run out.
 */
#include <algorithm>

#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_quest.h"
#include "data/save/data_save_resources.h"
#include "engine/core/random.h"
#include "platform/clock.h"
#include "screens/rewards/quests/quest_rules.h"
#include "screens/shop/boxes/box_opening.h"
#include "screens/shop/boxes/popup_open_boxes.h"
#include "screens/shop/boxes/popup_wishing_bottle.h"
#include "screens/shop/offers/blueprint_market.h"
#include "screens/shop/offers/equipment_sale.h"
#include "support/scene_test.h"

namespace {

using enum TypeBoxEquipment;

// Sums over the whole catalogue, so a before-and-after difference catches blueprints credited to
// any item.
int AllBlueprints() {
    int sum = 0;
    for (const int id : ItemCatalogue::AllIds()) sum += DataSaveEquipments::GetBlueprints(id).own;
    return sum;
}

using Boxes = SceneTest;

TEST_F(Boxes, TenBoxesGiveSixtyRollsAndAnS) {
    DataSaveShop::WishOfLegendaryBox.Set(0);
    for (int seed = 0; seed < 330; ++seed) {
        gameRandom.Seed(seed);
        const BoxOpening opening(RaceX10);
        ASSERT_EQ(opening.Gifts().size(), 72u);
        // The first 12 gifts are not rolls; the remaining 60 are six for each of the ten boxes.
        const auto rolls = std::span(opening.Gifts()).subspan(12);
        // The wish is item 0, so a last roll of 12 pieces of that id is accepted in place of a
        // gift of rarity 3.
        const bool wishTookTheLastRoll = rolls.back().id == 0 && rolls.back().number == 12;
        EXPECT_TRUE(std::ranges::count(rolls, 3, &Gift::rarity) > 0 || wishTookTheLastRoll) << seed;
    }
}

// In the frame of the purchase: the show that follows only deals the cards.
TEST_F(Boxes, AnOpeningCreditsExactlyWhatItListsAtOnce) {
    const struct {
        TypeBoxEquipment type;
        int count;
        size_t gifts;
    } openings[] = {{Normal, 1, 5}, {Normal, 5, 25}, {RaceX10, 1, 72}};
    for (const auto& [type, count, gifts] : openings) {
        // Both balances are read before the opening is constructed, because construction already
        // credits the gifts. Differences are compared since earlier cases leave their gold and
        // blueprints behind.
        const int gold = DataSaveResources::Gold();
        const int blueprints = AllBlueprints();
        const BoxOpening opening(type, count);
        ASSERT_EQ(opening.Gifts().size(), gifts);
        int listedGold = 0;
        int listedBlueprints = 0;
        for (const Gift& gift : opening.Gifts()) {
            if (gift.type == GiftType::Gold) listedGold += gift.number;
            if (gift.IsBlueprint()) listedBlueprints += gift.number;
        }
        EXPECT_EQ(DataSaveResources::Gold() - gold, listedGold) << count;
        EXPECT_EQ(AllBlueprints() - blueprints, listedBlueprints) << count;
    }
}

TEST_F(Boxes, TenWatchedBoxesDealElevenTimesAndClose) {
    const Ref<Node> screen = Spawn("UI/Shop/Open Boxes");
    const Ref<Node> cards = screen->Find("Cards");
    screen->Get<PopupOpenBoxes>()->Setup(RaceX10);
    // Counted for the quests with the purchase, not when the screen closes.
    EXPECT_EQ(DataSaveQuest::DailyQuestProgress(DailyQuest::OpenBoxes), 10);
    EXPECT_EQ(DataSaveQuest::WeeklyQuestProgress(WeeklyQuest::OpenBoxes), 10);
    // The first deal shows 12 + 6 = 18 cards and each box adds six, up to 72 at the tenth. The
    // eleventh shows the same 72 again, and leaving it closes the screen.
    for (int deal = 1; deal <= 11; ++deal) {
        ASSERT_TRUE(RunUntil([&] { return cards->IsShown(); }));
        EXPECT_EQ(cards->Find("Window/Tray/List/Content")->ChildCount(),
                  12 + 6 * std::min(deal, 10));
        cards->Get<Popup>()->OnClickButtonExit();
        // Gives the closed cards time to go, so that the next wait does not take them for the new
        // deal.
        RunSeconds(0.5f);
    }
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(Boxes, AWishThatTheBoxCannotGiveBecomesItsFirstCard) {
    // No such item is in the box, so Setup has to overwrite the saved wish.
    DataSaveShop::WishOfRaceBox.Set(9999);
    Spawn("UI/Shop/Wish")->Get<PopupWishingBottle>()->Setup(Normal);
    EXPECT_EQ(DataSaveShop::WishOfRaceBox(), 4);
}

using Offers = SceneTest;

TEST_F(Offers, ADamagedMarketIsRolledAnew) {
    const auto sixOf = [](std::string pack) { return Format("[{0},{0},{0},{0},{0},{0}]", pack); };
    // Broken text, an empty list, an unusable id and a negative number. The well-formed packs
    // carry stock 0, so six packs with stock 1 can only come from a new roll.
    for (const std::string& stored :
         {std::string("{oops"), std::string("[]"), sixOf(R"({"id":4042,"number":1,"stock":0})"),
          sixOf(R"({"id":1000,"number":-3,"stock":0})")}) {
        DataSaveShop::DataBlueprintBundles.Set(stored);
        const auto packs = BlueprintMarket::GetBlueprintBundleDatas();
        EXPECT_EQ(std::ranges::count(packs, 1, &BlueprintBundleData::stock), 6) << stored;
    }
}

TEST_F(Offers, TheMarketKeepsItsPacksForSixHours) {
    using namespace BlueprintMarket;
    CheckResetBlueprintDatas();
    Deliver(2);
    // 21000 seconds is ten minutes short of six hours, so the sold pack stays sold. The next 600
    // reach exactly 21600, which is already enough for a new roll.
    platform::Clock::Advance(21000);
    CheckResetBlueprintDatas();
    EXPECT_EQ(GetBlueprintBundleDatas()[2].stock, 0);
    platform::Clock::Advance(600);
    CheckResetBlueprintDatas();
    EXPECT_EQ(GetBlueprintBundleDatas()[2].stock, 1);
}

TEST_F(Offers, TheWeeklySaleNeedsThreeCandidatesAndRestocksWhenSoldOut) {
    using namespace EquipmentSale;
    // 17 percent off 2750 is 2282.5, which becomes 2282. A price of 1 would fall to 0.8 but is
    // held at 1.
    EXPECT_EQ(SalePrice(2750, 17), 2282);
    EXPECT_EQ(SalePrice(1, 20), 1);

    CheckResetEquipmentSaleDatas();
    ASSERT_LT(GetEquipmentSaleCandidates().size(), 3u);
    EXPECT_TRUE(GetEquipmentSaleDatas().empty());

    // Unlocking every item supplies the candidates that were lacking, and the broken text must not
    // stop the new roll.
    for (const int id : ItemCatalogue::AllIds()) ItemCatalogue::AllowUnlock(id);
    DataSaveShop::DataEquipmentSaleBundles.Set("{oops");
    CheckResetEquipmentSaleDatas();
    ASSERT_EQ(GetEquipmentSaleDatas().size(), 3u);
    // With all three offers gone, the next check restocks without any time having passed.
    for (int offer = 0; offer < 3; ++offer) Deliver(offer);
    EXPECT_TRUE(CanRestock());
    CheckResetEquipmentSaleDatas();
    EXPECT_TRUE(std::ranges::none_of(GetEquipmentSaleDatas(), &EquipmentSaleData::IsGone));
}

}  // namespace
