#pragma once

/// Deals out 60 frames of logic a second, whatever the display's rate. Times are seconds on any
/// steady clock.
class FramePacer {
public:
    static constexpr double frameTime = 1.0 / 60;

    /// How many frames to run now. A machine that cannot keep up slows down rather than stalls.
    int TakeDueFrames(double now);
    double SecondsUntilDue(double now) const;

private:
    double nextDue = 0;
};
