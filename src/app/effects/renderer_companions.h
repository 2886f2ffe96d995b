#pragma once

#include "engine/behaviour.h"

// Small companions of the particles, trail or line on the same node.

/// Keeps the particles moving while the game is slowed or stands still.
class ParticleSystemUnscaled : public Component {
public:
    void Describe(Fields& fields) override { fields("useUnscaledTime", useUnscaledTime); }
    void Update() override;

    bool useUnscaledTime = false;
};

/// Clears the trail when disabled, which a clip can do as its object jumps.
class TrailReset : public Component {
public:
    void OnDisable() override;
};

/// Keeps the line at two points, the first of them at `target`, which a clip can move.
class LineRendererSize : public Component {
public:
    void Describe(Fields& fields) override { fields("target", target); }
    void LateUpdate() override;

    Vec2 target;
};
