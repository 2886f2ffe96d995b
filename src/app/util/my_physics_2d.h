#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

class Camera;
class Collider;

/// Small rules of plane geometry used all over play.
/// The straight line through two points, where a × x + b × y + c = 0.
struct LineAB {
    Vec2 pA;
    Vec2 pB;
    float a = 0;
    float b = 0;
    float c = 0;
};

namespace MyPhysics2D {

/// The vector of a length at an angle in degrees, counter-clockwise from +x. Space is flat, so
/// the same vector serves where a point with a z of 0 is asked for.
inline Vec2 GetMultipleVector2(float degrees, float dist) { return Direction(degrees) * dist; }

/// Where the endless lines through a1, a2 and through b1, b2 meet; none when they are parallel.
std::optional<Vec2> GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// A random point on the upper or lower edge of an ellipse or, when `inside`, between that edge
/// and a height of `minRadius`. Three points in five lie above the centre.
Vec2 GetEllipseRandomizeVector(Vec2 center, float radius, bool inside, float eccentricity,
                               float minRadius);
/// A random point on the left or right edge of an upright ellipse, at least `minY` above its
/// centre. Three points in five lie to the right.
Vec2 GetEllipseRandomizeVector(Vec2 center, float radius, float eccentricity, float minY);

/// Height to width of the flattened circle of `IsInRange`.
inline constexpr float ratioElip = 0.3f;
bool IsInRange(Vec2 centerPoint, Vec2 targetPoint, float checkRange);
/// How far the edge of that flattened circle lies above its centre line at `x`.
float GetYElip(float x, Vec2 center, float radius);

/// The collider under a point of the screen; empty when there is none.
Ref<Collider> GetCol2D(Vec2 position, LayerMask uiLayer);
/// The same, seen through that camera.
Ref<Collider> GetCol2D(const Camera& camera, Vec2 position, LayerMask uiLayer);

}  // namespace MyPhysics2D
