/*
 * Draws 200 integers for each pair of bounds and checks that the first bound can come up and the
 * second cannot, unless they are equal.
 */
#include "engine/core/random.h"

#include <set>

#include <gtest/gtest.h>

TEST(Random, IntegerDrawsLeaveOutTheSecondBound) {
    const auto drawn = [](int from, int to) {
        RandomSource random;
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(from, to));
        return seen;
    };
    EXPECT_EQ(drawn(2, 5), (std::set{2, 3, 4}));
    EXPECT_EQ(drawn(0, -3), (std::set{-2, -1, 0}));
    EXPECT_EQ(drawn(7, 7), (std::set{7}));
}
