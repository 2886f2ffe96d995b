#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// What a traveller does on passing the end of a path.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

/// A chain of cubic Bezier segments, walked by distance so that speed along it is even.
class Spline {
public:
    Spline() = default;

    /// A smooth curve through every anchor; a closed one runs on from the last to the first.
    static Spline Through(std::span<const Vec2> anchors, bool closed = false);
    /// Straight lines from corner to corner.
    static Spline Polyline(std::span<const Vec2> corners, bool closed = false);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    Vec2 PointAtDistance(float distance,
                         EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    /// The unit vector of travel there, which points backwards on the way back of `Reverse`.
    Vec2 DirectionAtDistance(float distance,
                             EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    /// The curve as short straight pieces.
    std::span<const Vec2> Points() const { return points; }

private:
    void Append(Vec2 point);
    void AppendCubic(Vec2 from, Vec2 fromHandle, Vec2 toHandle, Vec2 to);
    float Wrapped(float distance, EndOfPathInstruction end) const;
    /// The index of the point that ends the piece lying at that distance.
    size_t PieceAt(float distance) const;

    std::vector<Vec2> points;
    std::vector<float> distances;  ///< From the start to each point; strictly rising.
};
