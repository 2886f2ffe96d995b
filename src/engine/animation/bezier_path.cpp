/*
 * Builds the spline through the points on first use and keeps it, then answers in world space.
 */
#include "engine/animation/bezier_path.h"

REGISTER_COMPONENT(BezierPath);

const Spline& BezierPath::Shape() const {
    if (!shape) shape = Spline::Through(points, closed);
    return *shape;
}

Vec2 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return node->ToWorld().Point(Shape().PointAtDistance(distance, end));
}
