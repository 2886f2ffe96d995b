/*
 * Every number comes from one 64-bit state that each draw advances, so the order of draws decides
 * all results.
 */
#include "engine/core/random.h"

// SplitMix64: any seed is a good one, including zero.
uint64_t RandomSource::Next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int RandomSource::Range(int from, int to) {
    // Equal bounds take nothing from the stream, and a span of 0 could not divide.
    if (from == to) return from;
    const int64_t span = std::abs(int64_t{to} - from);
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(span));
    // Range(5, 2) has a span of 3 and gives 5, 4 or 3.
    return static_cast<int>(to > from ? from + offset : from - offset);
}

float RandomSource::Value() {
    constexpr int mantissaBits = 24;
    return static_cast<float>(Next() >> (64 - mantissaBits)) / ((1 << mantissaBits) - 1);
}

Vec2 RandomSource::InsideUnitCircle() {
    // The square root spreads points evenly over the area instead of crowding them at the centre.
    const float radius = std::sqrt(Value());
    return Direction(Range(0.f, 360.f)) * radius;
}
