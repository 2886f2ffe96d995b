#pragma once

#include "engine/animation/my_easy.h"
#include "engine/behaviour.h"

/// Grows its node to full size at a steady pace, each time it is shown.
class ObjectScaleOverLifetime : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Run(Scale()); }

private:
    Routine Scale();

    float start = 0.2f;
    float delta = 28;
    /// Unless it is 0, the width stays at this.
    float fixedX = 0;
};

/// Grows its node along a curve, each time it is shown.
class ScaleOverSpeed : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    float scaleDuration = 2;
    EaseType easeType = EaseType::easeOutExpo;
    float startScale = 0.2f;
    float maxScale = 1;

    float age = 0;
};
