#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

/// A seedable stream of random numbers that is the same on every machine.
class RandomSource {
public:
    explicit constexpr RandomSource(uint64_t seed = 1) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }

    /// From `from` up to but not including `to`; reversed bounds count down from `from`.
    int Range(int from, int to);
    /// Both ends included.
    float Range(float from, float to) { return LerpUnclamped(from, to, Value()); }
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    uint64_t Next();

    uint64_t state;
};

/// Decides what happens in the game. The same seed and input give the same run.
inline constinit RandomSource gameRandom;
/// For what is only seen or heard, so that drawing and sound never change a run.
inline constinit RandomSource cosmeticRandom{2};
/// For the pitch of a sound that repeats while it still plays. How often that happens depends on
/// how long each clip lasts, so drawing it from the stream of looks would move every spark after
/// it whenever a sound was re-recorded.
inline constinit RandomSource soundRandom{3};
