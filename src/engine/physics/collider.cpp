/*
 * Ties colliders to the index and gives each kind its shape in world space. Enabling, moving and
 * reshaping only mark a collider as stale, and the index asks for `ShapeAt` when it next needs it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"

REGISTER_COMPONENT(CircleCollider, BoxCollider, PolygonCollider);

void Collider::OnEnable() {
    static uint64_t lives = 0;
    // Counting starts at 1, which leaves 0 free to mean off.
    life = ++lives;
    OnMoved();
}

void Collider::OnDisable() {
    life = 0;
    // The contacts are dropped without an exit call to this node's components.
    touching.clear();
    ColliderIndex::Remove(*this);
}

void Collider::OnMoved() {
    if (life != 0) ColliderIndex::MarkStale(*this);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields("radius", radius)("hole", hole));
}

Shape CircleCollider::ShapeAt(const Affine& place, Vec2 scale) const {
    // A circle stays round under an uneven scale by taking the larger one: scale (2, -3) turns
    // radius 0.5 into 1.5.
    const float factor = std::max(std::abs(scale.x), std::abs(scale.y));
    return Shape::Circle(place.Point(offset), radius * factor, hole * factor);
}

void BoxCollider::Describe(Fields& fields) { Collider::Describe(fields("size", size)); }

Shape BoxCollider::ShapeAt(const Affine& place, Vec2) const {
    return Shape::Box(Rect::Around(offset, size), place);
}

void PolygonCollider::Describe(Fields& fields) { Collider::Describe(fields("points", points)); }

void PolygonCollider::OnLoaded() {
    const size_t count = points.size();
    if (count < 3 || count > Shape::maxPoints) throw std::length_error("3 to 8 points are needed");
    // Gives the direction of the turn at the corner after `index`. A convex outline turns the same
    // way at every corner, whether listed clockwise or not.
    const auto turnAt = [&](size_t index) {
        const Vec2 corner = points[(index + 1) % count];
        return Sign(Cross(corner - points[index], points[(index + 2) % count] - corner));
    };
    for (size_t index = 1; index < count; ++index) {
        if (turnAt(index) != turnAt(0)) throw std::invalid_argument("the outline is not convex");
    }
}

Shape PolygonCollider::ShapeAt(const Affine& place, Vec2) const {
    // Keeps the node's axes and moves only the origin, so the points count from `offset`.
    return Shape::Polygon(points, {place.xAxis, place.yAxis, place.Point(offset)});
}
