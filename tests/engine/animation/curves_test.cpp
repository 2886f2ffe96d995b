/*
 * Checks easing curves at their ends and at sample points, and walks splines by distance. The
 * spline cases ask for points inside, before and past the path, where the end instruction decides
 * the answer.
 */
#include <gtest/gtest.h>

#include "engine/animation/my_easy.h"
#include "engine/animation/spline.h"
#include "engine/core/enum_names.h"

using enum EaseType;
using enum EndOfPathInstruction;

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // The loop goes by number, so `linearly` has to stay the last curve of the enum for all to be
    // reached.
    for (int index = 0; index <= static_cast<int>(linearly); ++index) {
        const auto ease = static_cast<EaseType>(index);
        EXPECT_NEAR(MyEasy::EasyLerp(0, ease), 0, 1e-6) << EnumName(ease);
        EXPECT_NEAR(MyEasy::EasyLerp(1, ease), 1, 1e-6) << EnumName(ease);
    }
}

TEST(Easing, CurvesHaveTheirShapes) {
    // Input is not clamped: easeInQuad at 1.2 gives 1.2 * 1.2 = 1.44. A number outside the enum,
    // such as -1, gives the input back.
    const struct {
        EaseType ease;
        float x, expected;
    } cases[] = {
        {easeOutSine, 0.5f, 0.70711f},       {easeInOutSine, 0.25f, 0.14645f},
        {easeInQuad, 1.2f, 1.44f},           {easeInOutCubic, 0.75f, 0.9375f},
        {easeOutQuart, 0.5f, 0.9375f},       {easeInOutQuint, 0.25f, 0.015625f},
        {easeInOutExpo, 0.75f, 0.984375f},   {easeOutCirc, 0.5f, 0.86603f},
        {easeOutBack, 0.5f, 1.0877f},        {easeInOutBack, 0.25f, -0.09968f},
        {easeOutElastic, 0.9f, -0.25f},      {easeInElastic, 0.1f, 1.25f},
        {easeInOutElastic, 0.6f, 1.11746f},  {easeOutBounce, 0.5f, 0.765625f},
        {easeInOutBounce, 0.25f, 0.117188f}, {static_cast<EaseType>(-1), 0.3f, 0.3f},
    };
    for (const auto& [ease, x, expected] : cases) {
        EXPECT_NEAR(MyEasy::EasyLerp(x, ease), expected, 1e-4) << EnumName(ease);
    }
}

TEST(Spline, IsWalkedAtAnEvenPaceHoweverItsAnchorsAreSpaced) {
    const Vec2 anchors[] = {{0, 0}, {0.5f, 1}, {6, 3}, {7, -4}};
    const Spline spline = Spline::Through(anchors);
    // Both points must lie on the path, as past its end the second would be held at the last
    // anchor.
    for (float along = 0; along + 0.1f < spline.Length(); along += 0.1f) {
        EXPECT_NEAR(Distance(spline.PointAtDistance(along), spline.PointAtDistance(along + 0.1f)),
                    0.1f, 0.002f);
    }
    EXPECT_EQ(spline.PointAtDistance(-1), anchors[0]);
    EXPECT_EQ(spline.PointAtDistance(100), anchors[3]);
}

TEST(Spline, LoopsAndReversesAtItsEnd) {
    // The doubled corner adds a stretch of no length. The line is 4 long, so distance 5 becomes 5
    // - 4 = 1 with Loop and 4 - 1 = 3 with Reverse.
    const Vec2 corners[] = {{0, 0}, {0, 0}, {4, 0}};
    const Spline line = Spline::Polyline(corners);
    EXPECT_EQ(line.PointAtDistance(5, Loop), (Vec2{1, 0}));
    EXPECT_EQ(line.PointAtDistance(5, Reverse), (Vec2{3, 0}));
    EXPECT_EQ(line.DirectionAtDistance(5, Reverse), (Vec2{-1, 0}));

    const Vec2 compass[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    EXPECT_NEAR(Spline::Through(compass, true).Length(), 2 * pi, 0.02f);
}
