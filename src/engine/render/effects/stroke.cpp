/*
 * Turns a path into ribbon joints whose width, colour and place in the picture follow the distance
 * along it. A line takes its path from its points or from two nodes at each draw. A trail records
 * its node's position in `LateUpdate` and draws the points that have not yet aged out.
 */
#include "engine/render/effects/stroke.h"

REGISTER_COMPONENT(Line, Trail);

void Stroke::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("width", width)("taper", taper)("color", color)("endTint", endTint);
    fields("tileLength", tileLength);
    material.Describe(fields);
}

void Stroke::DrawAlong(Painter& painter, std::span<const Vec2> path, float widthScale,
                       bool closed) {
    if (path.size() < 2 || width <= 0) return;
    // Closing adds a joint that wraps round to `path[0]`, so the closing piece counts in the
    // length too.
    const size_t joints = path.size() + closed;
    const auto stepTo = [&](size_t joint) {
        return joint == 0 ? 0 : Distance(path[joint - 1], path[joint % path.size()]);
    };
    float length = 0;
    for (size_t joint = 0; joint < joints; ++joint) length += stepTo(joint);
    if (length == 0) return;

    ribbon.Clear();
    float along = 0;
    for (size_t joint = 0; joint < joints; ++joint) {
        along += stepTo(joint);
        const float share = along / length;
        // With a `tileLength` of 0.5, a joint 1.25 along gets a `u` of 2.5.
        ribbon.Add(path[joint % path.size()], width * widthScale * Lerp(1, taper, share),
                   Lerp(color, color * endTint, share),
                   tileLength > 0 ? along / tileLength : share);
    }
    painter.SetMaterial(material);
    ribbon.Draw(painter, sprite, closed);
}

void Line::Describe(Fields& fields) {
    Stroke::Describe(fields);
    fields("points", points)("worldSpace", worldSpace)("closed", closed)("from", from)("to", to);
}

void Line::Draw(Painter& painter) {
    if (worldSpace) painter.SetTransform({});
    if (!to) return DrawAlong(painter, points, 1, closed);
    // Node positions are in the world, so they are brought into the space being drawn in, where
    // `width` is measured.
    const Affine toOwn = painter.Transform().Inverse();
    const std::array ends{toOwn.Point((from ? from : node)->Position()),
                          toOwn.Point(to->Position())};
    DrawAlong(painter, ends, 1, false);
}

Trail::Trail() {
    taper = 0;
    endTint = Colors::white.WithAlpha(0);
}

void Trail::Describe(Fields& fields) {
    Stroke::Describe(fields);
    fields("time", time)("emitting", emitting)("realTime", clock.realTime);
}

void Trail::LateUpdate() {
    for (float& age : ages) age += clock.Delta();
    // The oldest points are at the back, and both lists shrink together to stay in step.
    while (!ages.empty() && ages.back() > time) {
        ages.pop_back();
        path.pop_back();
    }
    // A node at rest adds nothing, so its trail shortens as the old points age out.
    if (!emitting || (!path.empty() && path.front() == node->Position())) return;
    path.insert(path.begin(), node->Position());
    ages.insert(ages.begin(), 0);
}

void Trail::Draw(Painter& painter) {
    painter.SetTransform({});
    // Drawing in the world loses the node's scale, so the width takes it back, without the sign
    // that mirroring gives it.
    DrawAlong(painter, path, std::abs(node->Scale().x), false);
}

void Trail::Clear() {
    path.clear();
    ages.clear();
}
