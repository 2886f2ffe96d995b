#pragma once

#include <functional>

#include "engine/behaviour.h"

class Collider;

/// Beside a `ParticleSystem`: tells a weapon what its flames touch.
class FlameParticles final : public Component {
public:
    using Callback = std::function<void(const Ref<Node>&)>;

    void Describe(Fields& fields) override;
    void Wake() override;

    /// With what a particle hit.
    Callback collisionCallback;
    /// With `hasRadius`: with every live target near the point of that hit.
    Callback collisionCallback2;
    bool hasRadius = false;
    LayerMask targetLayer;

private:
    void OnParticleCollision(Collider& other, Vec2 point);
};
