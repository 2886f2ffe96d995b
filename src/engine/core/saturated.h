#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// Int arithmetic that stops at the ends of the range, for numbers that come from outside.

constexpr int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
constexpr int SaturatedSum(int a, int b) { return Saturated(int64_t{a} + b); }
constexpr int SaturatedDifference(int a, int b) { return Saturated(int64_t{a} - b); }
