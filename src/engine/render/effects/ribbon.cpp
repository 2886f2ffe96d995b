/*
 * Turns a line of joints into a strip of quads. `Add` collects the joints, and `Draw` walks them
 * once, asking `HalfWidthAt` for the offset to each side, so that neighbouring quads share an edge
 * and corners show no gap.
 */
#include "engine/render/effects/ribbon.h"

namespace {

constexpr float shortestPiece = 1e-4f;
// A corner widens the band so that its sides stay parallel, but a hairpin must not grow a spike.
constexpr float widestCorner = 1.5f;

}  // namespace

void Ribbon::Add(Vec2 position, float width, Color color, float u) {
    // A repeated point would make a piece without a direction. The earlier joint stays, and the
    // new one's width, colour and `u` are dropped.
    if (!joints.empty() && Distance(joints.back().position, position) < shortestPiece) return;
    joints.push_back({position, width, color, u});
}

void Ribbon::Draw(Painter& painter, const SpriteFrame* sprite, bool closed) const {
    if (joints.size() < 2) return;
    const Texture& texture = sprite ? sprite->texture : Texture::White();
    Vertex left;
    Vertex right;
    for (size_t index = 0; index < joints.size(); ++index) {
        const Joint& joint = joints[index];
        const Vec2 side = HalfWidthAt(index, closed);
        const float u = sprite ? joint.u : 0.5f;
        const Vertex nextLeft{joint.position + side, {u, 1}, joint.color};
        const Vertex nextRight{joint.position - side, {u, 0}, joint.color};
        if (index > 0) painter.DrawQuad(texture, {right, nextRight, nextLeft, left});
        left = nextLeft;
        right = nextRight;
    }
}

Vec2 Ribbon::HalfWidthAt(size_t index, bool closed) const {
    const size_t last = joints.size() - 1;
    const auto along = [this](size_t from) {
        return (joints[from + 1].position - joints[from].position).Normalized();
    };
    // When closed, the last joint lies on the first, so the piece before joint 0 is the one ending
    // at `last`.
    const Vec2 in = along(index > 0 ? index - 1 : (closed ? last - 1 : 0));
    const Vec2 out = along(index < last ? index : (closed ? 0 : last - 1));
    Vec2 tangent = (in + out).Normalized();
    // A full turn back makes `in` and `out` cancel.
    if (tangent == Vec2{}) tangent = in;
    // At a right angle the dot product is about 0.71, which widens by 1.41; sharper turns stop at
    // 1.5.
    const float widening = 1 / std::max(Dot(tangent, in), 1 / widestCorner);
    return Vec2{-tangent.y, tangent.x} * (joints[index].width / 2 * widening);
}
