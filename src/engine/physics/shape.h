#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"

/// A convex outline in world space, grown by a radius: one point makes a circle. A circle with a
/// hole is a ring.
struct Shape {
    static constexpr int maxPoints = 8;

    static Shape Circle(Vec2 center, float radius, float hole = 0);
    static Shape Polygon(std::span<const Vec2> corners, const Affine& place);
    static Shape Box(const Rect& rect, const Affine& place);

    std::span<const Vec2> Points() const { return {points.data(), static_cast<size_t>(count)}; }
    Rect Bounds() const;
    bool Overlaps(const Shape& other) const;
    /// The point itself if it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// How far along the segment, from 0 to 1, it first meets the shape; 0 if it starts inside.
    std::optional<float> Cast(Vec2 from, Vec2 to) const;

    std::array<Vec2, maxPoints> points;
    int count = 0;
    float radius = 0;
    float hole = 0;
};
