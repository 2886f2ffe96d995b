#include <gmock/gmock.h>

#include "app/util/my_physics_2d.h"

using namespace MyPhysics2D;

TEST(Geometry, LinesMeetBeyondTheirSegmentsUnlessParallel) {
    EXPECT_EQ(GetIntersectionPointCoordinates({2, 5}, {2, 6}, {0, 1}, {1, 1}), (Vec2{2, 1}));
    EXPECT_FALSE(GetIntersectionPointCoordinates({0, 0}, {1, 0}, {0, 1}, {5, 1}));
}

TEST(Geometry, EllipsePointsLieOnTheEdgeAndFavourOneSide) {
    const Vec2 center{1, 2};
    int above = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const Vec2 scatter = GetEllipseRandomizeVector(center, 3, false, 0, 0);
        const Vec2 aim = GetEllipseRandomizeVector(center, 3, 0, 2);
        ASSERT_NEAR(Distance(scatter, center), 3, 1e-4);
        ASSERT_NEAR(Distance(aim, center), 3, 1e-4);
        ASSERT_GE(aim.y, center.y + 2);
        above += scatter.y > center.y;
    }
    EXPECT_NEAR(above, 1200, 80);
    EXPECT_EQ(GetEllipseRandomizeVector(center, 3, 0, 3), (Vec2{1, 5}));
    EXPECT_TRUE(IsInRange({}, {0, 0.29f}, 1));
    EXPECT_FALSE(IsInRange({}, {0, 0.31f}, 1));
}
