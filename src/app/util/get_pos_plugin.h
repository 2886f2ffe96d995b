#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// Points along a Bezier curve. Given a step that is not above 0, the sampling answers only the
/// first and the last point.
namespace GetPosPlugin {

/// The Bezier point at `t`. The first point counts twice, so the curve leaves it at zero speed.
Vec2 B(float t, std::span<const Vec2> points);

/// Samples `B` every `smoothPoint` of its parameter, and once more at its end.
std::vector<Vec2> GetLisPosBezier(std::span<const Vec2> points, float smoothPoint);

}  // namespace GetPosPlugin
