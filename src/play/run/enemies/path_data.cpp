/*
 * Shapes the loaded points into a spline and answers where a given distance along it lies. That
 * point is in the route's own frame; a caller passes it on to `GetScreenPoint` to have it follow a
 * scrolling map layer.
 */
#include "play/run/enemies/path_data.h"

#include "play/run/waves/map_movement.h"

REGISTER_ASSET(PathData);

void PathData::Describe(Fields& fields) {
    fields("points", points)("closed", closed)("straight", straight)("layerSpeed", layerSpeed);
}

void PathData::OnLoaded() {
    shape = straight ? Spline::Polyline(points, closed) : Spline::Through(points, closed);
    // Refused at loading, so that no flight is given a route without length.
    if (shape.Length() <= 0) throw std::runtime_error("a path needs two different points");
}

Vec2 PathData::GetPointAtDistance(float distance, EndOfPathInstruction end,
                                  const std::function<void()>& onComplete) const {
    if (onComplete && distance >= GetMaxLength()) onComplete();
    return shape.PointAtDistance(distance, end);
}

Vec2 PathData::GetScreenPoint(Vec2 point, bool isLocal) const {
    const auto map = isLocal && layerSpeed != 0 ? MapMovement::Existing() : nullptr;
    // The layer scrolls down: at 2 units a second, after 3 seconds, the point lies 6 lower.
    // Without a map it stays put.
    return map ? point - Vec2{0, layerSpeed * map->ScrolledSeconds()} : point;
}
