#pragma once

#include <cstdint>

/// Frames are a fixed sixtieth of a second of real time; game time is that times the scale.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float realDelta = 1.f / framesPerSecond;
    /// Game time between physics steps. Much damage is dealt per step, so this is balance.
    static constexpr float stepLength = 0.02f;

    /// Game time that this frame covers; inside a physics step, the step's length.
    static float Delta() { return inStep ? stepLength : delta; }
    static float Now() { return static_cast<float>(now); }
    static float RealNow() { return static_cast<float>(PreciseRealNow()); }
    static double PreciseNow() { return now; }
    static double PreciseRealNow() { return static_cast<double>(frame) / framesPerSecond; }
    static float SinceSceneLoad() { return static_cast<float>(now - sceneStart); }
    static int64_t Frame() { return frame; }

    static float Scale() { return scale; }
    /// Takes effect in the next frame.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

    /// Whether a clock has reached a deadline, forgiving the rounding of sums of frames.
    static bool HasReached(double clock, double deadline) { return clock + 1e-5 >= deadline; }

private:
    friend class Engine;
    friend class Scenes;

    static void BeginFrame() {
        ++frame;
        delta = realDelta * scale;
        now += static_cast<double>(scale) / framesPerSecond;
    }
    /// True, and inside a step, for as long as steps are due in this frame.
    static bool NextStep() {
        inStep = HasReached(now, static_cast<double>(steps + 1) / stepsPerSecond);
        steps += inStep;
        return inStep;
    }

    static constexpr int stepsPerSecond = 50;
    static inline int64_t frame = 0;
    static inline int64_t steps = 0;
    static inline double now = 0;
    static inline double sceneStart = 0;
    static inline float scale = 1;
    static inline float delta = realDelta;
    static inline bool inStep = false;
};
