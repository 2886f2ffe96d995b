#include "engine/window/frame_pacer.h"

#include <algorithm>

namespace {

constexpr int mostFramesAtOnce = 4;
/// A longer gap is a pause or a load, and is not made up for.
constexpr double longestGap = 0.25;
/// Catching up waits until a frame is well overdue. Otherwise jitter on a 60 Hz display would turn
/// a steady one frame a picture into two, then none.
constexpr double patience = FramePacer::frameTime / 2;

}  // namespace

int FramePacer::TakeDueFrames(double now) {
    if (now - nextDue > longestGap) nextDue = now;
    if (now < nextDue) return 0;
    const int due = 1 + static_cast<int>(std::max(0., now - nextDue - patience) / frameTime);
    nextDue += due * frameTime;
    return std::min(due, mostFramesAtOnce);
}

double FramePacer::SecondsUntilDue(double now) const { return std::max(0., nextDue - now); }
