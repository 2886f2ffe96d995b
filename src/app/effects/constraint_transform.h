#pragma once

#include "engine/behaviour.h"

/// Copies another node's place, angle and scale, without being its child.
class ConstraintTransform : public Component {
public:
    enum class ScaleMode { LocalScale, HierarchyScale };

    void Describe(Fields& fields) override { fields("target", target)("scaleMode", scaleMode); }
    void LateUpdate() override;

    Ref<Node> target;
    ScaleMode scaleMode = ScaleMode::LocalScale;
};
