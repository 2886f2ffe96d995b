#pragma once

#include <vector>

#include "engine/render/painter.h"

/// A band of varying width and colour along a polyline, with a picture laid lengthwise on it.
/// Keep one and refill it, and drawing allocates nothing.
class Ribbon {
public:
    void Clear() { joints.clear(); }
    /// `u` is how many lengths of the picture lie before this point.
    void Add(Vec2 position, float width, Color color, float u);
    /// Plain when `sprite` is null. A `closed` ribbon's last point repeats its first.
    void Draw(Painter& painter, const SpriteFrame* sprite, bool closed = false) const;

private:
    struct Joint {
        Vec2 position;
        float width;
        Color color;
        float u;
    };

    /// From the joint to the left edge.
    Vec2 HalfWidthAt(size_t index, bool closed) const;

    std::vector<Joint> joints;
};
