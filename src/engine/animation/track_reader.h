#pragma once

#include "engine/animation/pose.h"

/// Reads one line of a clip, such as `Arm~.angle: {0.3: 40 OutBack, 1: 0}`, into a track for each
/// number that it drives.
struct TrackReader {
    /// `OutBack` for `easeOutBack`, `Linear`, or `Hold` (none).
    static std::optional<EaseType> ReadEase(const Data& name);

    std::vector<Track> Read(const Data& line) const;

    Pose& pose;
    const ReadContext& context;
    std::optional<EaseType> defaultEase;
};
