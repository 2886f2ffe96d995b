/*
 * Clips convex polygons against straight lines, by position or by uv, each cut making a new
 * polygon and a wedge being two cuts in a row.
 */
#include "engine/render/polygon.h"

Rect Polygon::Bounds(Vec2 Vertex::* space) const {
    Rect bounds{corners[0].*space, corners[0].*space};
    for (size_t index = 1; index < count; ++index) bounds = bounds.Including(corners[index].*space);
    return bounds;
}

Polygon Polygon::Cut(Vec2 Vertex::* space, Vec2 normal, float least) const {
    Polygon kept;
    for (size_t index = 0; index < count; ++index) {
        const Corner& from = corners[index];
        const Corner& to = corners[(index + 1) % count];
        const float fromDepth = Dot(from.*space, normal) - least;
        const float toDepth = Dot(to.*space, normal) - least;
        if (fromDepth >= 0) kept.Add(from);
        // A corner exactly on the line makes this product 0, so it is kept once and not added
        // again as a crossing.
        if (fromDepth * toDepth >= 0) continue;
        // Depths of 3 and -1 give 0.75: the line is crossed three quarters of the way along.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.Add({{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                   Lerp(from.color, to.color, t)},
                  Lerp(from.light, to.light, t)});
    }
    return kept;
}

Polygon Polygon::Wedge(Vec2 center, float from, float to) const {
    // The wedge is the overlap of two half-planes through `center`, which is why it cannot span
    // more than 180 degrees.
    const Vec2 after = Direction(-from);
    const Vec2 before = -Direction(-to);
    return Cut(&Vertex::position, after, Dot(center, after))
        .Cut(&Vertex::position, before, Dot(center, before));
}
