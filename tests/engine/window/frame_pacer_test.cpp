/*
 * Steps a pacer through simulated display refreshes and checks how many game frames fall due,
 * including after a long gap.
 */
#include "engine/window/frame_pacer.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const double rate : {24., 50., 59.94, 60., 75., 144.}) {
        FramePacer pacer;
        int frames = 0;
        for (double now = 100; now < 110;) {
            frames += pacer.TakeDueFrames(now);
            // The 1e-6 absorbs rounding, so that a time just on a refresh moves on to the next
            // one.
            const double nextRefresh = (std::floor(now * rate + 1e-6) + 1) / rate;
            now = nextRefresh + pacer.SecondsUntilDue(nextRefresh) + 1e-9;
        }
        EXPECT_NEAR(frames, 600, 3) << rate;
    }
}

TEST(FramePacerTest, DoesNotMakeUpForAPause) {
    FramePacer pacer;
    pacer.TakeDueFrames(100);
    EXPECT_EQ(pacer.TakeDueFrames(160), 1);
    EXPECT_EQ(pacer.TakeDueFrames(160.001), 0);
}
