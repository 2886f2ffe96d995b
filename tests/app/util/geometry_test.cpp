/*
 * Pins the results of the 2D geometry helpers with small figures that can be worked by hand: lines
 * and crossings, circles, grid paths, and curves resampled at even steps. Degenerate input is
 * covered too, and its answer differs by helper: an empty result, pNull, a zero vector or 100000.
 * Random helpers are drawn repeatedly and checked against bounds.
 */
#include <gmock/gmock.h>

#include "app/util/get_pos_plugin.h"
#include "app/util/my_physics_2d.h"

using namespace MyPhysics2D;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

TEST(Geometry, LinesMeetBeyondTheirSegmentsUnlessParallel) {
    // The lines are x = 2 and y = 1; they meet at (2, 1), well below the first segment, which
    // spans y from 5 to 6.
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
    // Six draws in ten should land above the centre: 0.6 * 2000 = 1200. The standard deviation is
    // about 22, so 80 leaves room for chance.
    EXPECT_NEAR(above, 1200, 80);
    // The last argument is the least height above the centre; at the full radius of 3 just the top
    // point is left.
    EXPECT_EQ(GetEllipseRandomizeVector(center, 3, 0, 3), (Vec2{1, 5}));
    // Upward, the reach is 0.3 of the range, so a range of 1 ends between these two heights.
    EXPECT_TRUE(IsInRange({}, {0, 0.29f}, 1));
    EXPECT_FALSE(IsInRange({}, {0, 0.31f}, 1));
}

TEST(Geometry, AngleVectorsAndTheFlattenedCircle) {
    EXPECT_NEAR(Distance(GetMultipleVector2(90, 2), {0, 2}), 0, 1e-6);
    EXPECT_NEAR(Distance(GetMultipleVector2(180, 1), {-1, 0}), 0, 1e-6);
    // At x = 3 the point is a full radius from the centre, so the height is 0; at the centre it is
    // 0.3 * 2 = 0.6.
    EXPECT_FLOAT_EQ(GetYElip(3, {1, 7}, 2), 0);
    EXPECT_FLOAT_EQ(GetYElip(1, {1, 7}, 2), 0.6f) << "not raised by the centre's y";
    EXPECT_FLOAT_EQ(GetYElip(5, {1, 7}, 2), 0) << "outside the circle";
}

TEST(Geometry, LinesSidesAndCrossings) {
    const LineAB across = GetPosPlugin::Line({0, 1}, {4, 1});
    EXPECT_EQ((std::array{across.a, across.b, across.c}), (std::array{0.f, 4.f, -4.f}));
    EXPECT_EQ(GetPosPlugin::GetPosIntersect({0, 1}, {5, 1}, {2, 0}, {2, 3}), (Vec2{2, 1}));
    EXPECT_EQ(GetPosPlugin::GetPosIntersect({0, 0}, {1, 0}, {0, 1}, {5, 1}), GetPosPlugin::pNull);
    EXPECT_TRUE(GetPosPlugin::IsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_TRUE(GetPosPlugin::IsIntersect({0, 0}, {2, 0}, {2, 0}, {2, 5})) << "touching";
    EXPECT_FALSE(GetPosPlugin::IsIntersect({0, 0}, {1, 1}, {3, 0}, {3, 5}));
    EXPECT_FLOAT_EQ(GetPosPlugin::DisWithLine({3, 4}, {0, 1}, {4, 1}), 3);
    EXPECT_EQ(GetPosPlugin::DisWithLine({3, 4}, {1, 1}, {1, 1}), 100000);
    // The direction is (3, 4) / 5, so going 5 past the second point gives (4, 5) + (3, 4) = (7,
    // 9). Equal points have no direction and give zero.
    EXPECT_EQ(GetPosPlugin::GetPosOutAB({1, 1}, {4, 5}, 5), (Vec2{7, 9}));
    EXPECT_EQ(GetPosPlugin::GetPosOutAB({1, 1}, {1, 1}, 5), (Vec2{}));

    using enum GetPosPlugin::TypeXY;
    // The slope from (1, 1) to (2, 3) is 2, so x = 3 gives y = 5 and the reverse. An upright line
    // has no single y for x = 7, nor a level one an x for y = 7; both give zero.
    const std::tuple<GetPosPlugin::TypeXY, float, Vec2, Vec2, Vec2> points[] = {
        {X, 3, {1, 1}, {2, 3}, {3, 5}}, {Y, 5, {1, 1}, {2, 3}, {3, 5}},
        {Y, 7, {2, 0}, {2, 9}, {2, 7}}, {X, 7, {2, 0}, {2, 9}, {}},
        {Y, 7, {0, 2}, {9, 2}, {}},     {X, 7, {0, 2}, {9, 2}, {7, 2}},
    };
    for (const auto& [typeXY, f, a, b, expected] : points) {
        EXPECT_EQ(GetPosPlugin::GetPosInLineAB(typeXY, f, a, b), expected) << f;
    }
    EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, 1}), 1);
    EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, -1}), -1);
    // 0.001 off the line still counts as on it.
    EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, 0.001f}), 0);
    EXPECT_EQ(GetPosPlugin::PointsSameSide({0, 0}, {1, 0}, {5, 1}, {-3, 2}), 1);
    EXPECT_EQ(GetPosPlugin::PointsSameSide({0, 0}, {1, 0}, {5, 1}, {-3, -2}), -1);
    EXPECT_EQ(GetPosPlugin::PointsSameSide({0, 0}, {1, 0}, {5, 0}, {-3, -2}), 0);
    EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({1, 1}, {0, 0}, {0, 4}, {4, 0})) << "either turn";
    EXPECT_FALSE(GetPosPlugin::IsPointInTriangle({3, 3}, {0, 0}, {4, 0}, {0, 4}));
}

TEST(Geometry, ARandomEdgePointLiesOppositeThePoint) {
    for (int draw = 0; draw < 200; ++draw) {
        const Vec2 low = GetPosPlugin::GetPosRandomOutBackgroud({3, 1}, 5);
        ASSERT_EQ(low.x, -5);
        ASSERT_TRUE(low.y <= 0 && low.y >= -5);
        const Vec2 right = GetPosPlugin::GetPosRandomOutBackgroud({-2, 4}, 5);
        ASSERT_EQ(right.y, -5);
        ASSERT_TRUE(right.x >= 0 && right.x <= 5);
    }
}

TEST(Geometry, GridWaysGoRoundWhatIsNotACell) {
    // . . .
    // A # B    # is no cell
    // . . .
    std::vector<Vec2> cells;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x != 1 || y != 1) cells.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
    }
    // The way leaves out the start and holds the goal, with no diagonal steps. Going over the top
    // is just as short, so this also pins which way a tie goes.
    EXPECT_THAT(GetPosPlugin::BFS(cells, {0, 1}, {2, 1}),
                ElementsAre(Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 0}, Vec2{2, 1}));
    EXPECT_THAT(GetPosPlugin::BFS(cells, {0, 1}, {0, 2}), ElementsAre(Vec2{0, 2}));
    EXPECT_THAT(GetPosPlugin::BFS(cells, {0, 1}, {5, 5}), IsEmpty());
    EXPECT_EQ(GetPosPlugin::BFS(cells, {0, 1}).size(), cells.size()) << "the start among them";
    // With no goal the reachable cells are listed: (7, 7) is left out, and the start follows its
    // neighbour.
    EXPECT_THAT(GetPosPlugin::BFS(std::array{Vec2{0, 0}, Vec2{0, 1}, Vec2{7, 7}}, {0, 0}),
                ElementsAre(Vec2{0, 1}, Vec2{0, 0}));
}

TEST(Geometry, BezierCountsItsFirstPointTwice) {
    const Vec2 points[] = {{0, 0}, {1, 2}, {2, 0}};
    // With the first point doubled the curve is cubic: at 0.5, x = (3 * 1 + 2) / 8 = 0.625 and y =
    // 3 * 2 / 8 = 0.75. The end appears twice, as it is added again after the curve reaches it.
    EXPECT_THAT(GetPosPlugin::GetLisPosBezier(points, 0.5f),
                ElementsAre(Vec2{0, 0}, Vec2{0.625f, 0.75f}, Vec2{2, 0}, Vec2{2, 0}));
    EXPECT_THAT(GetPosPlugin::GetLisPosBezier(points, 0), ElementsAre(Vec2{0, 0}, Vec2{2, 0}));
    EXPECT_EQ(GetPosPlugin::C(5, 2), 10);
    EXPECT_EQ(GetPosPlugin::Factorial(12), 479001600);
    EXPECT_EQ(GetPosPlugin::Factorial(0), 1);
}

TEST(Geometry, EvenStepsDropOnlyALeftoverShorterThanAStep) {
    using Path = std::vector<Vec2>;
    // Steps run on across a joint: the fourth path has a corner at 2.5 but gets points at 2 and 3.
    // With racing on, the step is a share of each leg, so 0.5 halves the legs of 4 and 2. A zero
    // step must end with the start alone.
    const std::tuple<Path, float, bool, Path> cases[] = {
        {{{0, 0}, {2.5f, 0}}, 1, false, {{0, 0}, {1, 0}, {2, 0}}},
        {{{0, 0}, {2, 0}}, 1, false, {{0, 0}, {1, 0}, {2, 0}}},
        {{{0, 0}, {0.5f, 0}}, 1, false, {{0, 0}, {0.5f, 0}}},
        {{{0, 0}, {2.5f, 0}, {4.5f, 0}}, 1, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{{0, 0}, {4, 0}, {4, 2}}, 0.5f, true, {{0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}}},
        {{{0, 0}, {4, 0}}, 0, false, {{0, 0}}},
    };
    for (const auto& [path, step, racing, expected] : cases) {
        Path out;
        GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(path, out, step, racing);
        EXPECT_EQ(out, expected) << step;
    }
    Path out;
    std::vector<float> headings;
    // Both legs are 10 long, so a step of 5 hits their middles and ends. The headings are atan2(8,
    // 6) = 53.130 and atan2(8, -6) = 126.870 degrees.
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint({{0, 0}, {6, 8}, {0, 16}}, out, headings, 5,
                                                       false);
    EXPECT_THAT(out, ElementsAre(Vec2{0, 0}, Vec2{3, 4}, Vec2{6, 8}, Vec2{3, 12}, Vec2{0, 16}));
    EXPECT_THAT(headings,
                Pointwise(FloatNear(1e-3f), {53.130f, 53.130f, 53.130f, 126.870f, 126.870f}))
        << "a point that lands on its leg's end keeps the heading before it";
}

TEST(Geometry, CatmullRomPassesThroughEveryPoint) {
    const Vec2 path[] = {{0, 0}, {2, 1}, {4, 0}};
    const std::vector<Vec2> pts = GetPosPlugin::PathControlPointGenerator(path);
    // An open path gains a mirrored point at either end: 2 * (0, 0) - (2, 1) = (-2, -1).
    EXPECT_THAT(pts, ElementsAre(Vec2{-2, -1}, Vec2{0, 0}, Vec2{2, 1}, Vec2{4, 0}, Vec2{6, -1}));
    const std::vector<Vec2> way = GetPosPlugin::GetLisPosTypeRoadMapDefense(path);
    ASSERT_EQ(way.size(), 55u);
    EXPECT_EQ(way.front(), (Vec2{0, 0}));
    // The 55 points make 54 steps over two legs, so index 27 is the middle point.
    EXPECT_NEAR(Distance(way[27], {2, 1}), 0, 1e-5);
    EXPECT_NEAR(Distance(way.back(), {4, 0}), 0, 1e-5);
    const Vec2 loop[] = {{0, 0}, {2, 0}, {2, 2}, {0, 0}};
    // On a closed path the added points are the neighbours across the join instead.
    EXPECT_THAT(
        GetPosPlugin::PathControlPointGenerator(loop),
        ElementsAre(Vec2{2, 2}, Vec2{0, 0}, Vec2{2, 0}, Vec2{2, 2}, Vec2{0, 0}, Vec2{2, 0}));

    std::vector<Vec2> even;
    std::vector<float> headings;
    GetPosPlugin::GetLisPosTypeRoadMapDefense(path, even, headings, 0.05f, false);
    ASSERT_EQ(headings.size(), even.size());
    EXPECT_GT(even.size(), way.size());
    for (size_t index = 1; index < even.size(); ++index) {
        ASSERT_LE(Distance(even[index - 1], even[index]), 0.05f + 1e-5f);
    }
}
