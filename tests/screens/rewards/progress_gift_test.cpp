/*
 * Takes one claim node of the progress path from empty through filling and claimable to collected.
 * The fixture builds the card and sets it up as node 0; tests then fill it frame by frame or at
 * once, and read the ring's amount, the bar's width and which children are active.
 */
#include "screens/rewards/path/progress_gift.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/scene_test.h"

namespace {

class ClaimNode : public SceneTest {
protected:
    ClaimNode() { card->Setup(0, false, {}, {}); }

    float FillAmount() const { return node->Find("Ring")->Get<Image>()->amount; }
    float BarWidth() const { return Box::Of(*node->Find("Bar")).Size().x; }
    bool IsShown(std::string_view path) const { return node->Find(path)->IsActive(); }
    // A lock under an inactive gift is not counted, since it cannot be seen.
    bool IsAnyLockShown() const {
        for (const auto& gift : node->Find("Plate/Gifts")->Children()) {
            if (gift->IsActive() && gift->Find("Lock")->IsActive()) return true;
        }
        return false;
    }

    // Must stay declared above card, which is looked up from it. Both are initialised before the
    // constructor body calls Setup.
    Ref<Node> node = Build(R"(
Canvas: {}
children:
  Card: {extends: UI/Rewards/Path Claim Node}
)")
                         ->Find("Card");
    Ref<ProgressGift> card = node->Get<ProgressGift>();
};

TEST_F(ClaimNode, FillsTheImageThenTheBarAndOffersTheClaimOnce) {
    int filled = 0;
    card->FillNode([&] { ++filled; });
    EXPECT_EQ(FillAmount(), 0);
    EXPECT_NEAR(BarWidth(), 61.13f, 0.01f);

    // 100 frames shared by length: some 29 for the image's 265, some 72 for the bar's 655.
    RunFrames(28);
    // Frame 28 falls just short of the image's 29, so the ring is nearly full and the bar has not
    // moved.
    EXPECT_GT(FillAmount(), 0.9f);
    EXPECT_LT(FillAmount(), 1);
    EXPECT_NEAR(BarWidth(), 61.13f, 0.01f);
    RunFrames(40);
    EXPECT_EQ(FillAmount(), 1);
    // Some 39 of the bar's 72 frames have passed; an even fill would put it near 61 + 655 * 39 /
    // 72, about 416.
    EXPECT_GT(BarWidth(), 300);
    EXPECT_LT(BarWidth(), 716);
    EXPECT_FALSE(IsShown("Plate/Texts/Claim"));
    EXPECT_TRUE(IsAnyLockShown());
    EXPECT_EQ(filled, 0);

    RunFrames(40);
    // By frame 108 both parts are done, and the callback has come once, after the bar and not
    // after the ring.
    EXPECT_EQ(filled, 1);
    EXPECT_NEAR(BarWidth(), 716, 0.01f);
    EXPECT_TRUE(IsShown("Plate/Texts/Claim"));
    EXPECT_TRUE(IsShown("Burst"));
    EXPECT_TRUE(IsShown("Rays"));
    EXPECT_FALSE(IsShown("Plate/Texts/Claim/Glow"));
    EXPECT_FALSE(IsAnyLockShown());
}

TEST_F(ClaimNode, ClaimingReportsTheCardAndCollectingEmptiesIt) {
    card->FillNodeNow();
    EXPECT_EQ(FillAmount(), 1);
    EXPECT_TRUE(IsShown("Plate/Texts/Claim/Glow"));

    ProgressGift* claimed = nullptr;
    card->onClaim = [&](ProgressGift& which) { claimed = &which; };
    node->Find("Plate/Texts/Claim")->Get<Button>()->Click();
    EXPECT_EQ(claimed, card.Get());

    // The click has only reported the card; emptying it is a separate call.
    card->Collect();
    EXPECT_FALSE(IsShown("Plate/Texts/Claim"));
    EXPECT_FALSE(IsShown("Burst"));
    EXPECT_FALSE(IsShown("Rays"));
    EXPECT_EQ(FillAmount(), 0);
    EXPECT_NEAR(BarWidth(), 61.13f, 0.01f);
    EXPECT_FALSE(IsAnyLockShown());
    EXPECT_TRUE(IsShown("Plate/Gifts/Gift/Collected"));
    EXPECT_FLOAT_EQ(node->Find("Plate/Texts/Threshold/Text")->Get<Label>()->color.a, 0.4f);
}

TEST_F(ClaimNode, ASetupCutsAFillShort) {
    bool isFilled = false;
    card->FillNode([&] { isFilled = true; });
    // Frame 50 is in the middle of the bar's fill. The 120 frames after Setup would be ample for
    // the old fill to finish, so a callback left alive would show.
    RunFrames(50);
    card->Setup(1, false, {}, {});
    RunFrames(120);
    EXPECT_FALSE(isFilled);
    EXPECT_EQ(FillAmount(), 0);
    EXPECT_FALSE(IsShown("Plate/Texts/Claim"));
    EXPECT_TRUE(IsAnyLockShown());
}

}  // namespace
