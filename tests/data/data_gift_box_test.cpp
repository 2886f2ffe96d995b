/*
 * Checks what receiving a gift does to the save. Gifts go through SaveGifts, which adds to the key
 * of their kind, or through SaveProgressPathGifts, which only makes an item available to unlock.
 * The last test gathers the gifts of the battle pass and the progress path and checks that each
 * can be drawn as a card.
 */
#include "data/data_gift_box.h"

#include "app/events.h"
#include "app/prefs/player_preferences.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_profile.h"
#include "support/scene_test.h"

using Gifts = SceneTest;

TEST_F(Gifts, EachKindAddsToItsOwnKeyAndCurrenciesTellTheCounters) {
    using enum GiftType;
    // A gift lists its type, then its number, then its id. Saved totals include what a new save
    // starts with: 5 gold on top of 20000 gives 20005, and 2 overdrives on top of 3 give 5.
    const struct {
        Gift gift;
        const char* key;
        int saved;
        int updates = 0;
    } cases[] = {
        {{Ruby, 5}, "RESOURCE_RUBY", 5, 1},
        {{Gold, 5}, "RESOURCE_GOLD", 20005, 1},
        {{ArenaMedal, 5}, "RESOURCE_ARENA_MEDAL", 5, 1},
        {{XP, 5}, "PROGRESS_XP", 5},
        {{BlueprintEquipment, 5, 2003}, "BLUEPRINT_EQUIPMENT_2003", 5},
        {{BlueprintSpaceship, 5, 2}, "BLUEPRINT_SPACESHIP_2", 5},
        {{GeneralBlueprint, 5, 3000}, "GENARAL_BLUEPRINT_3000", 5},
        {{Equipment, 1, 3003}, "EQUIPMENT_UNLOCKED_3003", 1},
        {{Talent, 2, 4}, "TALENT_NUMBER_4", 2},
        {{Key, 2, 0}, "SHOP_KEY_0", 3},
        {{Key, 4, 1}, "SHOP_KEY_1", 5},
        {{Overdrive, 2}, "OVERDRIVE", 5},
    };
    int updates = 0;
    // An empty node that owns the listener, kept alive for the whole loop.
    const auto counter = Build("{}");
    Events::Listen(EventID::GRUpdate, &*counter, [&] { ++updates; });
    for (const auto& c : cases) {
        DataGiftBox::SaveGifts(c.gift);
        EXPECT_EQ(PlayerPreferences::GetInt(c.key, 0), c.saved) << c.key;
        // exchange reads the count and resets it, so each case answers for its own updates alone.
        EXPECT_EQ(std::exchange(updates, 0), c.updates) << c.key;
    }
}

TEST_F(Gifts, AFrameKeepsTheDateItWasFirstWon) {
    // A marker rather than a date, so any rewrite by the gift of frame 1 would be noticed.
    DataSaveProfile::FrameDateUnlocked.Set(1, "123");
    DataGiftBox::SaveGifts({GiftType::Frame, 1, 1});
    DataGiftBox::SaveGifts({GiftType::Frame, 1, 2});
    EXPECT_EQ(DataSaveProfile::FrameDateUnlocked(1), "123");
    EXPECT_TRUE(DataSaveProfile::GetFrameIsNew(2));
}

TEST_F(Gifts, ThePathOnlyRevealsItems) {
    // One fuselage and one piece of equipment, as the two kinds are unlocked separately.
    for (const int id : {3, 1004}) {
        DataGiftBox::SaveProgressPathGifts(ItemCatalogue::UnlockGift(id));
        EXPECT_TRUE(ItemCatalogue::IsCanUnlock(id));
        EXPECT_FALSE(DataSaveEquipments::IsOwned(id));
        DataGiftBox::SaveGifts(ItemCatalogue::UnlockGift(id));
        EXPECT_TRUE(DataSaveEquipments::IsOwned(id));
    }
}

TEST_F(Gifts, ThePathAndThePassGiveOnlyKnownItemsAndGiftsWithAPicture) {
    std::vector<Gift> gifts = DataBalanceBattlePass::ExtendedGift().goldGifts;
    const auto add = [&](const auto& more) { gifts.insert(gifts.end(), more.begin(), more.end()); };
    for (int node = 0; node < DataBalanceProgressPath::MaxNodeNumber(); ++node) {
        add(DataBalanceProgressPath::GetDataNoteGift(node));
    }
    for (const PassGift& tier : DataBalanceBattlePass::AllPassGifts()) {
        add(tier.silverGifts);
        add(tier.goldGifts);
    }
    for (const Gift& gift : gifts) {
        const DataGiftBox card = DataGiftBox::GetDataGift(gift);
        // Items and blueprints are held to being in the catalogue, while other gifts need an icon
        // of their own. Both need a box sprite.
        const bool isItem = gift.IsUnlock() || gift.IsBlueprint();
        EXPECT_TRUE(card.spriteBox &&
                    (isItem ? ItemCatalogue::Contains(gift.id) : !!card.spriteIcon))
            << EnumName(card.type) << ' ' << card.id;
    }
}
