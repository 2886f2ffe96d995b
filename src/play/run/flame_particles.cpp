/*
 * Passes each particle collision on to a weapon's callbacks: first the node that was struck, then,
 * for flames with a radius, the live targets around the point of impact.
 */
#include "play/run/flame_particles.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "play/run/object_collider.h"

namespace {

constexpr float splashRadius = 1;

}  // namespace

void FlameParticles::Describe(Fields& fields) {
    fields("hasRadius", hasRadius)("targetLayer", targetLayer);
}

void FlameParticles::Wake() {
    node->Get<ParticleSystem>()->onCollision.Add(this, &FlameParticles::OnParticleCollision);
}

void FlameParticles::OnParticleCollision(Collider& other, Vec2 point) {
    if (collisionCallback) collisionCallback(other.node);
    if (!hasRadius || !collisionCallback2) return;
    // The node that was struck may lie in this circle too, and then gets both callbacks for one
    // particle.
    for (const auto& near : Physics::OverlapCircle(point, splashRadius, targetLayer)) {
        if (ObjectCollider::LiveOn(near->node)) collisionCallback2(near->node);
    }
}

REGISTER_COMPONENT(FlameParticles);
