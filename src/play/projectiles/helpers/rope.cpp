#include "play/projectiles/helpers/rope.h"

#include "engine/render/effects/stroke.h"

REGISTER_COMPONENT(Rope);

namespace {

/// The path with one more point at each end: straight on or, for a loop, from the other end.
std::vector<Vec2> ControlPoints(std::span<const Vec2> path) {
    const Vec2 second = path[1];
    const Vec2 lastButOne = path[path.size() - 2];
    const bool isLoop = (path.front() - path.back()).SqrLength() < 1e-10f;
    std::vector<Vec2> controls{isLoop ? lastButOne : path.front() * 2 - second};
    controls.insert(controls.end(), path.begin(), path.end());
    controls.push_back(isLoop ? second : path.back() * 2 - lastButOne);
    return controls;
}

Vec2 Interp(std::span<const Vec2> controls, float t) {
    const int sections = static_cast<int>(controls.size()) - 3;
    const int section = std::min(FloorToInt(t * sections), sections - 1);
    const float u = t * sections - section;
    const auto p = controls.subspan(section, 4);
    const Vec2 cubic = -p[0] + 3 * p[1] - 3 * p[2] + p[3];
    const Vec2 square = 2 * p[0] - 5 * p[1] + 4 * p[2] - p[3];
    return p[1] + ((cubic * u + square) * u + p[2] - p[0]) * u / 2;
}

}  // namespace

std::vector<Vec2> Rope::GetBezierAuto(std::span<const Vec2> points, float jump) {
    const std::vector<Vec2> controls = ControlPoints(points);
    const size_t pieces = points.size() * static_cast<size_t>(1 / jump);
    std::vector<Vec2> curve(pieces + 1);
    for (size_t index = 0; index <= pieces; ++index) {
        curve[index] = Interp(controls, static_cast<float>(index) / pieces);
    }
    return curve;
}

void Rope::LateUpdate() {
    if (nodes.size() < 2) return;
    std::vector<Vec2> nodePositions;
    nodePositions.reserve(nodes.size());
    for (const auto& link : nodes) nodePositions.push_back(link->Position() + offset);
    const Ref<Line> lineRenderer = node->Get<Line>();
    lineRenderer->worldSpace = true;
    lineRenderer->points = GetBezierAuto(nodePositions);
}
