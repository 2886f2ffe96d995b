#pragma once

#include "engine/animation/spline.h"
#include "engine/resources/fields.h"

/// A smooth track through points in its node's space. Distances are in that space too; the points
/// it answers are in the world.
class BezierPath : public Component {
public:
    void Describe(Fields& fields) override { fields("points", points)("closed", closed); }

    const Spline& Shape() const;
    float Length() const { return Shape().Length(); }
    Vec2 GetPointAtDistance(float distance,
                            EndOfPathInstruction end = EndOfPathInstruction::Stop) const;

private:
    std::vector<Vec2> points;
    bool closed = false;
    mutable std::optional<Spline> shape;
};
