/*
 * Checks two parts of an equipment card: the stars that stand for a rank, and the power score that
 * counts up to its new value.
 */
#include "engine/text/label.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/power_score_display.h"
#include "screens/equipment/cards/star_row.h"
#include "support/scene_test.h"

namespace {

using CardsTest = SceneTest;

TEST_F(CardsTest, StarsStartOverAtTheSecondTier) {
    const Ref<Node> row = Spawn("UI/Equipment/Stars");
    // Ranks 0 to 4 light one to five stars, and rank 5 begins again at one. Rank -1 lights none.
    for (const auto [rank, expected] : {std::pair{0, 1}, {4, 5}, {5, 1}, {-1, 0}}) {
        row->Get<StarRow>()->SetStar(rank);
        int lit = 0;
        for (const auto& star : row->Children()) lit += star->Child(0)->IsShown();
        EXPECT_EQ(lit, expected) << "rank " << rank;
    }
}

TEST_F(CardsTest, TheScoreCountsUpOnlyForTheSameItem) {
    const Ref<Node> panel = Spawn("UI/Equipment/Power Score");
    const auto display = panel->Get<PowerScoreDisplay>();
    // The word "Max" is missing from the label only while the score is counting.
    const auto isCounting = [&] {
        return panel->Find("Score")->Get<Label>()->Words().find("Max") == std::string::npos;
    };
    display->Setup(SavedRecord(1000));
    // Going from item 1000 to 1001 shows the score at once; raising the level of 1001 makes it
    // count for up to half a second.
    Equipment stronger = SavedRecord(1001);
    display->Setup(stronger);
    EXPECT_FALSE(isCounting());

    stronger.level = 5;
    display->Setup(stronger);
    EXPECT_TRUE(isCounting());
    RunSeconds(0.5f);
    EXPECT_FALSE(isCounting());
}

}  // namespace
