/*
 * Opens the item popups over one canvas and checks their texts, sound, levels, ranks and order.
 * The fixture builds the details view, the upgrade popup, the gift popup and the unlock
 * announcement together, so a test can let one draw and then see whether another is affected.
 * Saved ranks and levels are set before a popup's setup, which reads them. Waits in between give
 * animations and sound time to run.
 */
#include <algorithm>

#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"
#include "engine/audio/audio.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "screens/equipment/cards/card_list.h"
#include "screens/equipment/cards/item_inventory.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/sort_tab_manager.h"
#include "screens/equipment/cards/star_row.h"
#include "screens/equipment/details/item_details.h"
#include "screens/equipment/details/popup_new_equipment.h"
#include "screens/equipment/fuselage/popup_upgrade_fuselage.h"
#include "screens/equipment/fuselage/popup_upgrade_rank_spaceship.h"
#include "support/scene_test.h"
#include "ui/frame/popup_collect_gifts.h"

namespace {

class ItemPopups : public SceneTest {
protected:
    // Must stay above the two members below it, because members are initialised in order and both
    // are looked up in this canvas.
    Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  Details: {extends: UI/Details/Item Details}
  Hangar: {extends: UI/Fuselage/Popup Upgrade}
  Collect: {extends: UI/Popup/Popup Collect Gifts}
  Announcement: {extends: UI/Popup/Popup Unlock Equipment})");
    Ref<ItemDetails> details = canvas->Find("Details")->Get<ItemDetails>();
    Ref<PopupUnlockEquipment> announcement =
        canvas->Find("Announcement")->Get<PopupUnlockEquipment>();
};

// A label that still contains "txt_" shows a text key in place of its text. The announcement is
// set up for every item, the details only for fuselages.
TEST_F(ItemPopups, EveryItemHasItsTexts) {
    for (const int id : ItemCatalogue::AllIds()) {
        announcement->Setup(SavedRecord(id), false, {}, {});
        if (ItemCatalogue::IsFuselage(id)) details->Show(id);
        for (const auto& label : canvas->GetAllInChildren<Label>()) {
            EXPECT_EQ(label->Text().find("txt_"), std::string::npos) << label->Text();
        }
    }
}

TEST_F(ItemPopups, LeavingTheAnnouncementEndsItsTypingSound) {
    // Lets the test mix the sound itself and look at the samples, with 0.001 as the limit for
    // silence.
    Audio::OpenLoopback();
    const auto isSilent = [] {
        return std::ranges::all_of(Audio::Mix(0.3f), [](float at) { return std::abs(at) < 1e-3f; });
    };
    announcement->Setup(SavedRecord(2003), false, {}, {});
    RunFrames(2);
    Audio::Mix(4);  // the opening's own sounds ring out
    // Sound that is still there after four seconds must be the typing; without this check, the
    // silence below could come from a sound that had never started.
    EXPECT_FALSE(isSilent());

    announcement->node->SetActive(false);
    RunFrames(2);
    // Mixes half a second away first, so the fading end of the sound is not taken for typing that
    // goes on.
    Audio::Mix(0.5f);
    EXPECT_TRUE(isSilent());
}

// Level 12 at rank 1 reads "12" in the details but "2" in the upgrade popup, which leaves out the
// ten levels before that rank.
TEST_F(ItemPopups, DetailsCountLevelsWhereTheUpgradePopupCountsRankSteps) {
    DataSaveSpaceship::SetRank(0, 1);
    DataSaveSpaceship::SetLevel(0, 0, 12);
    const auto healthLevel = [](const Ref<Node>& popup) {
        return popup->Find("Window/Sheet/Stats/Health/Level/Text")->Get<Label>()->Text();
    };
    details->Show(0);
    EXPECT_EQ(healthLevel(details->node->Child(0)), "12");
    EXPECT_FALSE(details->node->Child(0)->Find("Window/Buttons")->IsActive());

    canvas->Find("Hangar")->Get<PopupUpgradeFuselage>()->Setup(0, {}, {});
    EXPECT_EQ(healthLevel(canvas->Find("Hangar")), "2");
}

TEST_F(ItemPopups, AFlownFuselageWithNothingLeftToBuyEndsAtItsStats) {
    const Ref<Node> hangar = canvas->Find("Hangar");
    const Ref<Node> actions = hangar->Find("Window/Actions");
    DataSaveEquipments::Datas();  // the first squadron flies fuselage 0
    DataSaveSpaceship::SetRank(0, 4);
    // Fuselage 0 is flown and at rank 4, so nothing is left to do with it and the actions are
    // hidden. Fuselage 1 keeps them.
    hangar->Get<PopupUpgradeFuselage>()->Setup(0, {}, {});
    EXPECT_FALSE(actions->IsShown());
    hangar->Get<PopupUpgradeFuselage>()->Setup(1, {}, {});
    EXPECT_TRUE(actions->IsShown()) << "a locked one can be tried";
}

// The upgrade and rank popups draw stars of their own first. The inventory card must still show
// the saved rank 2, which is three lit stars: the one at index 2 is lit and the one at index 3 is
// dark.
TEST_F(ItemPopups, TheInventoryShowsAFuselagesSavedRankWhateverTheRankPopupDrew) {
    DataSaveSpaceship::SetRank(0, 2);
    canvas->Find("Hangar")->Get<PopupUpgradeFuselage>()->Setup(0, {}, {});
    canvas->GetInChildren<PopupUpgradeRankSpaceship>(Search::All)->Setup(0, {});

    const Ref<Node> board = Resources::Template("UI/Boards/Board Inventory")->Clone(canvas);
    board->SetActive(true);
    board->GetInChildren<SortTabManager>()->SetSelectTab(0);
    const auto card = board->GetInChildren<CardList>()->Cards().front();
    // Stops here if the first card is another item, as the stars below would then say nothing
    // about fuselage 0.
    ASSERT_EQ(card->InstanceId(), 0);
    const auto stars = card->node->GetInChildren<StarRow>()->node;
    EXPECT_TRUE(stars->Child(2)->Child(0)->IsShown());
    EXPECT_FALSE(stars->Child(3)->Child(0)->IsShown());
}

// Fuselage 2 is revealed first and item 3004 second. Each reveal waits until it is left, and its
// buttons must be showing by then.
TEST_F(ItemPopups, CollectingRevealsEachNewItemInTurn) {
    const auto collect = canvas->Find("Collect")->Get<PopupCollectGifts>();
    collect->Setup(std::array{ItemCatalogue::UnlockGift(2), ItemCatalogue::UnlockGift(3004)});
    for (const char* name : {"Manta", "Viper"}) {
        RunSeconds(2);
        const auto reveal = collect->node->GetInChildren<PopupNewEquipment>();
        ASSERT_TRUE(reveal);
        EXPECT_EQ(reveal->node->Find("Stage/Legend/Title")->Get<Label>()->Text(), name);
        EXPECT_TRUE(reveal->node->Find("Stage/Buttons")->IsShown());
        reveal->OnClickButtonExit();
    }
    RunSeconds(1);
    // Both reveals are gone and only the gift popup itself remains open.
    EXPECT_EQ(Popup::OpenPopupCount(), 1);
}

}  // namespace
