#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// Points along lines and curves. Given a step that is not above 0, a function that samples
/// answers only the first and the last point.
namespace GetPosPlugin {

/// The point `g` beyond `b` on the ray from `a` through `b`; the origin when they are one point.
Vec2 GetPosOutAB(Vec2 a, Vec2 b, float g);

/// The Bezier point at `t`. The first point counts twice, so the curve leaves it at zero speed.
Vec2 B(float t, std::span<const Vec2> points);

/// Samples `B` every `smoothPoint` of its parameter, and once more at its end.
std::vector<Vec2> GetLisPosBezier(std::span<const Vec2> points, float smoothPoint);
/// The same curve as evenly spaced points, `smooth` apart.
std::vector<Vec2> GetLisPosBezier(std::span<const Vec2> points, float smooth, bool isMoveRacing);

/// Walks a polyline in strides of `step`, dropping what is left of a segment after its last whole
/// stride. When `isMoveRacing`, `step` is a share of each segment's length instead.
std::vector<Vec2> GetLisPointSmootAndLisAngleEachPoint(std::span<const Vec2> points, float step,
                                                       bool isMoveRacing);

}  // namespace GetPosPlugin
