/*
 * Hooks that, each frame or on disabling, pass one setting or reset to the particle system, trail
 * or line on their own node.
 */
#include "app/effects/renderer_companions.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/stroke.h"

REGISTER_COMPONENT(ParticleSystemUnscaled, TrailReset, LineRendererSize);

void ParticleSystemUnscaled::Update() {
    node->Get<ParticleSystem>()->clock.realTime = useUnscaledTime;
}

void TrailReset::OnDisable() {
    if (const auto trail = node->Get<Trail>()) trail->Clear();
}

void LineRendererSize::LateUpdate() {
    std::vector<Vec2>& points = node->Get<Line>()->points;
    // Drops points past the second; an existing second point keeps its place.
    points.resize(2);
    points.front() = target;
}
