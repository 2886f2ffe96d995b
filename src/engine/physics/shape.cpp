/*
 * Builds convex shapes and works out their bounds, overlaps, nearest points and cast hits. Box2D
 * measures the distance between bare outlines in `Gap`; `Overlaps` and `ClosestPoint` then bring
 * in the radius and hole themselves. Casts do without Box2D: a circle is solved as a quadratic and
 * a polygon by clipping the segment.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

namespace {

/// The nearest point of `a`'s outline to `b`'s and the distance between them, radii left out.
std::pair<Vec2, float> Gap(const Shape& a, const Shape& b) {
    // The proxies keep pointers to these corners, so the arrays must outlive the call to
    // `b2Distance`.
    b2Vec2 corners[2][Shape::maxPoints];
    const auto fill = [](b2DistanceProxy& proxy, b2Vec2* out, const Shape& shape) {
        std::ranges::transform(shape.Points(), out, [](Vec2 p) { return b2Vec2(p.x, p.y); });
        proxy.Set(out, shape.count, 0);
    };
    b2DistanceInput input;
    fill(input.proxyA, corners[0], a);
    fill(input.proxyB, corners[1], b);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    // Zeroed, so that Box2D starts afresh and doesn't read a simplex from an earlier call.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {{output.pointA.x, output.pointA.y}, output.distance};
}

// The hole is round, so testing the corners is enough. With a hole of 3, a circle of radius 1 lies
// free at 1.5 from the centre (2.5 < 3) but touches at 2.
bool LiesInHole(const Shape& shape, const Shape& ring) {
    return ring.hole > 0 && std::ranges::all_of(shape.Points(), [&](Vec2 point) {
               return Distance(point, ring.points[0]) + shape.radius < ring.hole;
           });
}

/// Where a segment crosses a circle: going in (`side` -1) or coming out (+1).
std::optional<float> CrossCircle(Vec2 from, Vec2 step, float radius, float side) {
    // Solves |from + t * step| = radius, with `b` as half the usual middle term. From (-3, 0) by
    // (4, 0) at radius 1: a = 16, b = -12, root = 16, so going in gives t = (-4 + 12) / 16 = 0.5.
    const float a = step.SqrLength();
    const float b = Dot(from, step);
    const float root = b * b - a * (from.SqrLength() - radius * radius);
    if (a == 0 || root < 0) return std::nullopt;
    const float t = (side * std::sqrt(root) - b) / a;
    return t >= 0 && t <= 1 ? std::optional(t) : std::nullopt;
}

std::optional<float> CastCircle(const Shape& circle, Vec2 from, Vec2 step) {
    from -= circle.points[0];
    const float squared = from.SqrLength();
    // From within the hole the ring is first met on the way out through the inner rim.
    if (squared < circle.hole * circle.hole) return CrossCircle(from, step, circle.hole, 1);
    if (squared <= circle.radius * circle.radius) return 0;
    return CrossCircle(from, step, circle.radius, -1);
}

// Clips the segment by each edge in turn.
std::optional<float> CastPolygon(std::span<const Vec2> corners, Vec2 from, Vec2 step) {
    // Makes `depth` positive inside whichever way round the corners run, so a mirroring transform
    // does no harm.
    const float winding = Sign(Cross(corners[1] - corners[0], corners[2] - corners[1]));
    float enter = 0;
    float leave = 1;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec2 edge = corners[(index + 1) % corners.size()] - corners[index];
        const float depth = Cross(edge, from - corners[index]) * winding;
        const float approach = Cross(edge, step) * winding;
        // A depth of -2 with an approach of 4 is crossed at 0.5. The latest entry and the earliest
        // exit bound the part inside.
        if (approach > 0) enter = std::max(enter, -depth / approach);
        if (approach < 0) leave = std::min(leave, -depth / approach);
        if (enter > leave || (approach == 0 && depth < 0)) return std::nullopt;
    }
    // Still 0 when the segment starts inside, since no edge then has a negative depth to overcome.
    return enter;
}

}  // namespace

Shape Shape::Circle(Vec2 center, float radius, float hole) { return {{center}, 1, radius, hole}; }

Shape Shape::Polygon(std::span<const Vec2> corners, const Affine& place) {
    Shape shape;
    // There is room for `maxPoints` corners, and the caller must not pass more.
    for (const Vec2 corner : corners) shape.points[shape.count++] = place.Point(corner);
    return shape;
}

Shape Shape::Box(const Rect& rect, const Affine& place) {
    const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    return Polygon(corners, place);
}

Rect Shape::Bounds() const {
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : Points()) {
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds.Grown(radius);
}

bool Shape::Overlaps(const Shape& other) const {
    constexpr float slack = 1e-5f;  // outlines that overlap are not quite 0 apart
    const bool areCircles = count == 1 && other.count == 1;
    const float gap = areCircles ? Distance(points[0], other.points[0]) : Gap(*this, other).second;
    return gap <= radius + other.radius + slack && !LiesInHole(other, *this) &&
           !LiesInHole(*this, other);
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    const auto [nearest, gap] = Gap(*this, Circle(point, 0));
    // The gap is kept between hole and radius. For a circle of radius 2, a point 5 from the centre
    // is drawn in to 2, while one at 1 stays where it is.
    return nearest + (point - nearest).Normalized() * Clamp(gap, hole, radius);
}

std::optional<float> Shape::Cast(Vec2 from, Vec2 to) const {
    return count == 1 ? CastCircle(*this, from, to - from) : CastPolygon(Points(), from, to - from);
}
