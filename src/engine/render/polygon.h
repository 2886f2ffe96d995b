#pragma once

#include <span>

#include "engine/render/painter.h"

/// A convex piece of a picture on its way through the painter. Fills, rings, shine, repeats and
/// clips are all made by cutting these, which is why one shader and one batch serve everything.
class Polygon {
public:
    struct Corner : Vertex {
        /// White light added by a shine.
        float light = 0;
    };

    Polygon() {}
    explicit Polygon(std::span<const Vertex> vertices) {
        for (const Vertex& vertex : vertices) Add({vertex});
    }
    Polygon(const Polygon& other) { *this = other; }
    Polygon& operator=(const Polygon& other) {
        count = other.count;
        std::copy_n(other.corners, count, corners);
        return *this;
    }

    bool IsEmpty() const { return count < 3; }
    std::span<Corner> Corners() { return {corners, count}; }
    /// Of its positions or of its uv.
    Rect Bounds(Vec2 Vertex::* space) const;

    /// The part where `Dot(point, normal) >= least`.
    Polygon Cut(Vec2 Vertex::* space, Vec2 normal, float least) const;
    /// The part where `Dot(point, normal)` lies between two values.
    Polygon Band(Vec2 Vertex::* space, Vec2 normal, float least, float most) const {
        return Cut(space, normal, least).Cut(space, -normal, -most);
    }
    /// The part between two angles, clockwise from the top and at most 180 apart.
    Polygon Wedge(Vec2 center, float from, float to) const;

private:
    /// A quad gains at most one corner with each cut.
    static constexpr size_t capacity = 20;

    void Add(const Corner& corner) {
        if (count < capacity) corners[count++] = corner;
    }

    size_t count = 0;
    union {  // left uninitialised: tens of thousands are made every frame
        Corner corners[capacity];
    };
};
