#pragma once

#include "engine/animation/animation_clock.h"
#include "engine/render/drawable.h"

// Endless small motions for things that need no clip. Each adds to whatever else moves its node.

class IdleMotion : public Component {
public:
    void Describe(Fields& fields) override { fields("realTime", clock.realTime); }
    void OnEnable() override { clock.Locate(*node); }
    void OnParentChanged() override { clock.Locate(*node); }

protected:
    AnimationClock clock;
};

class Spin : public IdleMotion {
public:
    void Describe(Fields& fields) override;
    void Animate() override { node->Turn(speed * clock.Delta()); }

    /// Degrees a second, counter-clockwise.
    float speed = 90;
};

/// Swings to and fro, and leaves its node as it found it.
class Oscillation : public IdleMotion {
public:
    void Describe(Fields& fields) override;
    void Animate() override;
    void OnDisable() override { SwingTo(0); }

protected:
    /// Moves the node from one point of the swing to another; both are from -1 to 1.
    virtual void Shift(float from, float to) = 0;

    float period = 2;

private:
    void SwingTo(float next) { Shift(std::exchange(swing, next), next); }

    /// The share of the period that has passed.
    float phase = 0;
    float swing = 0;
};

class Bob : public Oscillation {
public:
    void Describe(Fields& fields) override;

private:
    void Shift(float from, float to) override;

    Vec2 by{0, 0.1f};
};

class Sway : public Oscillation {
public:
    void Describe(Fields& fields) override;

private:
    void Shift(float from, float to) override { node->Turn(by * (to - from)); }

    float by = 5;
};

class Pulse : public Oscillation {
public:
    void Describe(Fields& fields) override;

private:
    void Shift(float from, float to) override;

    /// As a share of the scale; below 1.
    Vec2 by{0.06f, 0.06f};
};

/// Fades its node, and all below it, out and in again.
class Blink : public Oscillation, public DrawGroup {
public:
    void Describe(Fields& fields) override;
    Shade GroupShade() const override { return {Colors::white.WithAlpha(alpha)}; }

private:
    void Shift(float, float to) override { alpha = 1 - by * (1 - to) / 2; }

    /// The share of alpha that is gone at the faintest.
    float by = 0.6f;
    float alpha = 1;
};

/// Dims its node, and all below it, at random, as a flame or a faulty lamp does.
class Flicker : public IdleMotion, public DrawGroup {
public:
    void Describe(Fields& fields) override;
    void Animate() override;
    Shade GroupShade() const override { return {Colors::white.WithAlpha(alpha)}; }

private:
    float by = 0.3f;
    float period = 0.05f;
    float untilChange = 0;
    float alpha = 1;
};
