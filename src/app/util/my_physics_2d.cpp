/*
 * Answers small geometric questions for play: where lines meet, random points on ellipses, reach
 * within a flattened circle, and which collider lies under a screen point. The ellipse functions
 * all build on one half-chord formula. The collider lookups convert the screen position to the
 * world first and then share one point query.
 */
#include "app/util/my_physics_2d.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace MyPhysics2D {
namespace {

// By Pythagoras a radius of 5 and an offset of 3 give 4. The floor at 0 keeps the root real when
// the offset is beyond the radius.
float HalfChord(float radius, float offset) {
    return std::sqrt(std::max(radius * radius - offset * offset, 0.f));
}

/// Half the width of an ellipse across its long axis, `offset` from the centre.
float EllipseEdge(float radius, float eccentricity, float offset) {
    // The first factor is the ratio of short to long axis: an eccentricity of 0.6 gives 0.8. With
    // radius 10 and offset 6 the edge lies at 0.8 × 8 = 6.4.
    return HalfChord(1, eccentricity) * HalfChord(radius, offset);
}

float RandomSide() { return gameRandom.Range(0, 5) < 2 ? -1.f : 1.f; }

}  // namespace

std::optional<Vec2> GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 alongA = a2 - a1;
    const Vec2 alongB = b2 - b1;
    const float area = Cross(alongB, alongA);
    if (area == 0) return std::nullopt;
    // The fraction says how far along b the meeting lies, and it may be below 0 or above 1 because
    // the lines are endless.
    return b1 + alongB * (Cross(a1 - b1, alongA) / area);
}

Vec2 GetEllipseRandomizeVector(Vec2 center, float radius, bool inside, float eccentricity,
                               float minRadius) {
    const float x = gameRandom.Range(-radius, radius);
    const float edge = EllipseEdge(radius, eccentricity, x);
    const float y = inside ? gameRandom.Range(minRadius, edge) : edge;
    return center + Vec2{x, y * RandomSide()};
}

Vec2 GetEllipseRandomizeVector(Vec2 center, float radius, float eccentricity, float minY) {
    // A minY outside the radius on either side leaves no range to draw from, and the top point is
    // returned.
    if (minY >= radius || minY <= -radius) return center + Vec2{0, radius};
    const float y = gameRandom.Range(minY, radius);
    return center + Vec2{EllipseEdge(radius, eccentricity, y) * RandomSide(), y};
}

// Scaling each axis by its own reach turns the ellipse into a unit circle: a range of 10 reaches
// 10 across but only 3 up or down. A range of 0 contains nothing, not even its centre.
bool IsInRange(Vec2 centerPoint, Vec2 targetPoint, float checkRange) {
    const Vec2 offset = targetPoint - centerPoint;
    return Vec2{offset.x / checkRange, offset.y / (checkRange * ratioElip)}.SqrLength() <= 1;
}

// The result is a height relative to the centre, whose y is not added. Beyond the radius it is 0.
float GetYElip(float x, Vec2 center, float radius) {
    return ratioElip * HalfChord(radius, x - center.x);
}

namespace {

Ref<Collider> ColliderAt(Vec2 worldPoint, LayerMask uiLayer) {
    // Where several colliders overlap, the first in the query's order wins.
    const Physics::Colliders under = Physics::OverlapPoint(worldPoint, uiLayer);
    return under.empty() ? Ref<Collider>() : under.front();
}

}  // namespace

Ref<Collider> GetCol2D(Vec2 position, LayerMask uiLayer) {
    return ColliderAt(Camera::ScreenToWorld(position), uiLayer);
}

Ref<Collider> GetCol2D(const Camera& camera, Vec2 position, LayerMask uiLayer) {
    return ColliderAt(camera.ToWorld(position), uiLayer);
}

}  // namespace MyPhysics2D
