/*
 * Applies small motions as changes to the node's present state. An oscillation passes its last and
 * its next point to Shift, which applies just the difference, so motion from elsewhere is kept.
 * Blink and Flicker set an alpha that GroupShade reports instead.
 */
#include "engine/animation/idle_motion.h"

#include "engine/core/random.h"

REGISTER_COMPONENT(Spin, Bob, Sway, Pulse, Blink, Flicker);

void Spin::Describe(Fields& fields) { IdleMotion::Describe(fields("speed", speed)); }

void Oscillation::Describe(Fields& fields) {
    IdleMotion::Describe(fields("period", period)("phase", phase));
}

void Oscillation::Animate() {
    // Wrapped to one period, so that the phase does not lose precision as it grows.
    phase = Repeat(phase + clock.Delta() / period, 1);
    SwingTo(std::sin(2 * pi * phase));
}

void Bob::Describe(Fields& fields) { Oscillation::Describe(fields("by", by)); }

void Bob::Shift(float from, float to) {
    node->SetLocalPosition(node->LocalPosition() + by * (to - from));
}

void Sway::Describe(Fields& fields) { Oscillation::Describe(fields("by", by)); }

void Pulse::Describe(Fields& fields) { Oscillation::Describe(fields("by", by)); }

void Pulse::Shift(float from, float to) {
    // Divides out the old factor and multiplies by the new. A share of 0.06 going from 0 to 1
    // gives 1.06, and the way back gives 1 / 1.06. A share of 1 would reach a factor of zero at
    // -1.
    const auto change = [=](float share) { return (1 + share * to) / (1 + share * from); };
    node->SetLocalScale(node->LocalScale() * Vec2{change(by.x), change(by.y)});
}

void Blink::Describe(Fields& fields) { Oscillation::Describe(fields("by", by)); }

void Flicker::Describe(Fields& fields) { IdleMotion::Describe(fields("by", by)("period", period)); }

void Flicker::Animate() {
    untilChange -= clock.Delta();
    if (untilChange >= 0) return;
    // A long frame brings one change, not several to catch up.
    untilChange = period;
    alpha = 1 - by * cosmeticRandom.Value();
}
