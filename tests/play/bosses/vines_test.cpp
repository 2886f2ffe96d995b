/*
 * Follows the flower's vines in two ways: as a train whose head draws wagons along a path and
 * back, and as whole pooled vines that carry guns and withdraw when these are gone.
 */
#include "app/pool/pooling_manager.h"
#include "play/bosses/vines/train_genarator.h"
#include "play/run/object_interfaces.h"
#include "support/dummy_target.h"

namespace {

class FlowerVines : public TargetTest {
protected:
    static constexpr int vineId = 92012;
    static constexpr int gunId = 92206;

    const Ref<Node> pool = Build("PoolingManager:");
};

TEST_F(FlowerVines, ATrainRunsOutWaitsAndComesBackOnAPathOfAnyLength) {
    const auto train = Build(R"(
        extends: Parts/Boss/VineTrain
        active: true
        TrainGenarator:
          dstLocomotive: 1.2
          spawnerPaths: [{path: {points: [[0, 0], [0.5, 0]]}}, {path: {points: [[0, 0], [6.7, 0]]}}]
    )")
                           ->Get<TrainGenarator>();
    const auto head = train->node->Find("Head");
    const auto wagons = train->node->Find("Wagons");

    // Going from the long path to the short and back makes the train both drop wagons and add them
    // again, within a single frame. Even a path of 0.5 keeps one wagon.
    for (const auto& [path, count] : {std::pair{1, 5}, {0, 1}, {1, 5}}) {
        train->SetPath(path);
        RunFrames();
        EXPECT_EQ(wagons->ChildCount(), count);
    }
    RunSeconds(3);
    EXPECT_NEAR_POINT(head->Position(), {6.7f, 0});
    // The last of the five wagons trails the head by about 5.
    EXPECT_NEAR(wagons->Child(4)->Position().x, 1.7f, 0.11f);
    RunSeconds(1.2f);
    EXPECT_NEAR_POINT(head->Position(), {0, 0});
}

TEST_F(FlowerVines, AVineWithdrawsWithItsLastGunAndGrowsAfresh) {
    // One vine from each side; the second also shows that a vine sent away comes back with both
    // its guns.
    for (const float x : {5.4f, -5.4f}) {
        const auto vine = PoolingManager::Show(vineId, {x, 0});
        RunSeconds(2);
        const auto guns = Shown(gunId);
        ASSERT_EQ(guns.size(), 2);
        for (const auto& gun : guns) {
            // Looked at before each gun goes, so the vine must outlast the first loss by a second.
            EXPECT_TRUE(vine->IsShown());
            EXPECT_LT(std::abs(gun->Position().x), 5);
            gun->Get<IDamageable>()->DestroyObject();
            RunSeconds(1);
        }
        EXPECT_FALSE(vine->IsShown());
    }
}

}  // namespace
