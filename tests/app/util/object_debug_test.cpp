#include "app/util/object_debug.h"

#include "app/pool/object_pool.h"
#include "support/scene_test.h"

using namespace ObjectDebug;

TEST_F(SceneTest, APointQueryPassesOverOtherKindsAndCountsItsOwnDepthAsBelow) {
    Build("CircleCollider: {radius: 1}");
    const auto wanted = Build("{CircleCollider: {radius: 1}, ObjectPool: 1}")->Get<ObjectPool>();
    EXPECT_EQ(GetTypeOnPosition2D<ObjectPool>({}, 0, Side::below), wanted);
    EXPECT_FALSE(GetTypeOnPosition2D<ObjectPool>({}, 0, Side::above));
    EXPECT_EQ(GetTypeOnPosition2D<ObjectPool>({}, 1, Side::above), wanted);
}
