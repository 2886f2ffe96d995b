#pragma once

#include "engine/behaviour.h"

class Line;

/// Makes a line's picture flow. It starts over every second, unseen if `UVTime` is whole.
struct UVScroll {
    void Describe(Fields& fields) { fields("AnimateUV", AnimateUV)("UVTime", UVTime); }

    /// Keeps neighbouring lines from flowing in step.
    void Randomize();
    void Advance();
    void ApplyTo(Line& line) const;

    bool AnimateUV = false;
    /// Pictures a second; below 0 they flow away from the line's start.
    float UVTime = 0;
    float initialBeamOffset = 0;
    float animateUVTime = 0;
};

class UpdateUVLine : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Ref<Line> lineRenderer;
    UVScroll scroll{.AnimateUV = true};
};
