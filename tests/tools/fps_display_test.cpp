/*
 * Pins the estimate made from three device figures to exact results, from a strong device down to
 * a weak one.
 */
#include "tools/fps_display.h"

#include <gtest/gtest.h>

TEST(FPSDisplay, EstimatesALevelFromTheDevice) {
    const auto strong = Oru::FPSDisplay::EstimateFor(45, 8, 4096);
    EXPECT_EQ(strong.has, 48000);
    EXPECT_EQ(strong.level, 5);
    EXPECT_EQ(Oru::FPSDisplay::EstimateFor(30, 4, 1024).level, 2);
    EXPECT_EQ(Oru::FPSDisplay::EstimateFor(10, 2, 128).has, 650);
}
