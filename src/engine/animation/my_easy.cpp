/*
 * Looks up a curve by its EaseType and runs progress through it. The table holds plain function
 * pointers; templates derive the reflected shapes from a few written formulas. Its order must
 * match the enum, and `linearly` has no entry because whatever lies past the table returns x
 * unchanged.
 */
#include "engine/animation/my_easy.h"

#include <iterator>

#include "engine/core/math.h"

namespace {

// Each family is given by its "in" shape; the other two shapes are reflections of it.
using Curve = float (*)(float);

// Turns the curve half a turn about its centre: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
template <Curve In>
float Out(float x) {
    return 1 - In(1 - x);
}

template <Curve In>
float InOut(float x) {
    return x < 0.5f ? In(2 * x) / 2 : 1 - In(2 - 2 * x) / 2;
}

float Sine(float x) { return 1 - std::cos(x * pi / 2); }
float Quad(float x) { return x * x; }
float Cubic(float x) { return x * x * x; }
float Quart(float x) { return x * x * x * x; }
float Quint(float x) { return x * x * x * x * x; }
// Without the special case it would start at about 0.001 instead of 0.
float Expo(float x) { return x == 0 ? 0 : std::exp2(10 * x - 10); }
float Circ(float x) { return 1 - std::sqrt(1 - x * x); }

// Stays below 0 until x passes overshoot / (overshoot + 1), about 0.63 for Back, and still ends on
// 1.
float PullBack(float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); }
float Back(float x) { return PullBack(x, 1.70158f); }
float WideBack(float x) { return PullBack(x, 2.5949094f); }

float WindUp(float x, float period) {
    // Pins both ends, since the formula leaves a small remainder at 0.
    if (x == 0 || x == 1) return x;
    return -std::exp2(10 * x - 10) * std::sin((10 * x - 10 - period / 4) * (2 * pi / period));
}
float Elastic(float x) { return WindUp(x, 3); }
float WideElastic(float x) { return WindUp(x, 4.5f); }

// Four parabolas that meet at height 1. The factor is the square of `span`, so the first reaches 1
// at x = 1 / span, where the second starts at 0.25 + 0.75.
float Landing(float x) {
    constexpr float span = 2.75f;
    const auto hop = [x](float middle, float height) {
        return 7.5625f * Quad(x - middle / span) + height;
    };
    if (x < 1 / span) return hop(0, 0);
    if (x < 2 / span) return hop(1.5f, 0.75f);
    if (x < 2.5 / span) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}
// Landing is already the "out" shape, and reflecting it gives the "in" shape. That is why the
// table lists Landing itself second.
float Bounce(float x) { return Out<Landing>(x); }

// In the order of EaseType.
// clang-format off
constexpr Curve curves[] = {
    Sine,    Out<Sine>,    InOut<Sine>,
    Quad,    Out<Quad>,    InOut<Quad>,
    Cubic,   Out<Cubic>,   InOut<Cubic>,
    Quart,   Out<Quart>,   InOut<Quart>,
    Quint,   Out<Quint>,   InOut<Quint>,
    Expo,    Out<Expo>,    InOut<Expo>,
    Circ,    Out<Circ>,    InOut<Circ>,
    Back,    Out<Back>,    InOut<WideBack>,
    Elastic, Out<Elastic>, InOut<WideElastic>,
    Bounce,  Landing,      InOut<Bounce>,
};
// clang-format on
static_assert(std::size(curves) == static_cast<size_t>(EaseType::linearly));

}  // namespace

float MyEasy::EasyLerp(float x, EaseType easeType) {
    const auto index = static_cast<size_t>(easeType);
    return index < std::size(curves) ? curves[index](x) : x;
}
