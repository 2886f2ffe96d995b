/*
 * Tests the popups and cards that hand out gifts, the currency counter and the roll menu, all on
 * one canvas. A `Setup` call credits the save at once, while the cards and the counter only show
 * it, the counter catching up over time. So the save is checked straight after the call and the
 * label a second later.
 */
#include "data/save/data_save_resources.h"
#include "engine/text/label.h"
#include "engine/ui/hits.h"
#include "support/scene_test.h"
#include "ui/frame/gift_box.h"
#include "ui/frame/popup_collect_gifts.h"
#include "ui/frame/popup_reward_infomation.h"
#include "ui/frame/roll_menu.h"

namespace {

class GiftCards : public SceneTest {
protected:
    Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  Rubies: {extends: UI/Frame/Ruby Counter}
  Menu:
    extends: UI/Frame/Roll Menu
    children: {Clip/Items: {children: {Tile: {extends: UI/Controls/TileButton}}}}
  Collect: {extends: UI/Popup/Popup Collect Gifts}
  Info: {extends: UI/Popup/Popup Reward Infomation})");
    // Uses `canvas`, so it must stay declared after it.
    Ref<PopupCollectGifts> collect = canvas->Find("Collect")->Get<PopupCollectGifts>();
};

TEST_F(GiftCards, CollectingCreditsOnceUnwrapsAndCountsUp) {
    const Gift gifts[] = {{GiftType::Ruby, 1500}, {GiftType::RandomBlueprint, 30}};
    // With the last argument true the popup shows the gifts without crediting them.
    collect->Setup(gifts, {}, 0, true);
    EXPECT_EQ(DataSaveResources::Ruby(), 0);

    collect->Setup(gifts);
    EXPECT_EQ(DataSaveResources::Ruby(), 1500);
    // The random blueprints are dealt out as cards of actual blueprint kinds, and the numbers on
    // those cards must still add up to 30.
    int blueprints = 0;
    for (const auto& card : collect->node->GetAllInChildren<GiftBox>()) {
        if (Gift{card->dataGift.type}.IsBlueprint()) blueprints += card->dataGift.number;
    }
    EXPECT_EQ(blueprints, 30);

    const auto counter = canvas->Find("Rubies/Text")->Get<Label>();
    EXPECT_NE(counter->Text(), "1,500");
    RunSeconds(1);
    EXPECT_EQ(counter->Text(), "1,500");
}

// An empty list and 180 cards are the extremes of the layout; in both the Collect button must stay
// within reach.
TEST_F(GiftCards, NoGiftsOrVeryManyStillLeaveTheWayOut) {
    int exits = 0;
    for (const size_t count : {0, 180}) {
        collect->Setup(std::vector(count, Gift{GiftType::Gold, 1}), [&] { ++exits; });
        RunSeconds(0.5f);
        EXPECT_TRUE(Hits::PointReaching(*collect->node->Find("Window/Collect")));
        collect->OnClickButtonExit();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(exits, 2);
    // The empty round adds nothing and the second adds 180 gifts of 1, on top of the 20000 already
    // in the save.
    EXPECT_EQ(DataSaveResources::Gold(), 20180);
}

TEST_F(GiftCards, EveryKindIsExplained) {
    const auto card = Spawn("UI/Frame/Gift Box", canvas)->Get<GiftBox>();
    const Ref<Node> info = canvas->Find("Info");
    // Walks the enum by value, so `Frame` has to remain the last kind; one added after it would go
    // untested.
    for (int kind = 0; kind <= static_cast<int>(GiftType::Frame); ++kind) {
        card->SetGift(Gift{static_cast<GiftType>(kind), 1});
        info->Get<PopupRewardInfomation>()->Setup(*card);
        for (const auto& label : info->GetAllInChildren<Label>()) {
            // A text that still begins with `txt_` is a key for which no wording was found.
            EXPECT_FALSE(label->Text().starts_with("txt_")) << label->Text();
        }
    }
}

TEST_F(GiftCards, ARolledUpMenuStaysSoAndItsButtonsAreOutOfReach) {
    const Ref<Node> menu = canvas->Find("Menu");
    RunFrames();
    // Without this first check, the last one would also pass for a tile that could never be
    // reached.
    EXPECT_TRUE(Hits::PointReaching(*menu->Find("Clip/Items/Tile")));
    menu->Get<RollMenu>()->Collapse();
    // Switching the menu off and on must not unroll it.
    menu->SetActive(false);
    menu->SetActive(true);
    RunFrames();
    EXPECT_FALSE(Hits::PointReaching(*menu->Find("Clip/Items/Tile")));
}

}  // namespace
