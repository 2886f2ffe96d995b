/*
 * Redraws the line each frame as a smooth curve through the current positions of the nodes, each
 * shifted by `offset`.
 */
#include "play/projectiles/helpers/rope.h"

#include "app/util/get_pos_plugin.h"
#include "engine/render/effects/stroke.h"

REGISTER_COMPONENT(Rope);

std::vector<Vec2> Rope::GetBezierAuto(std::span<const Vec2> points, float jump) {
    const std::vector<Vec2> controls = GetPosPlugin::PathControlPointGenerator(points);
    // `jump` must not exceed 1, or there are no pieces to divide by. Three points at 0.01 give 300
    // pieces and 301 positions, since both ends are kept.
    const size_t pieces = points.size() * static_cast<size_t>(1 / jump);
    std::vector<Vec2> curve(pieces + 1);
    for (size_t index = 0; index <= pieces; ++index) {
        curve[index] = GetPosPlugin::Interp(controls, static_cast<float>(index) / pieces);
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
