#pragma once

#include <span>

#include "engine/behaviour.h"

/// Lays the `Line` of its node smoothly through a chain of nodes: a tentacle, a cable.
class Rope : public Component {
public:
    /// A uniform Catmull-Rom curve through two or more points, in 1 / `jump` pieces for each.
    static std::vector<Vec2> GetBezierAuto(std::span<const Vec2> points, float jump = DefaultJump);

    void Describe(Fields& fields) override { fields("nodes", nodes)("offset", offset); }
    void LateUpdate() override;

private:
    static constexpr float DefaultJump = 0.01f;

    std::vector<Ref<Node>> nodes;
    Vec2 offset;
};
