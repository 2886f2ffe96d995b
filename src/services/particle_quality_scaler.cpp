#include "services/particle_quality_scaler.h"

#include "engine/render/effects/particle_system.h"
#include "services/device_tier.h"

REGISTER_COMPONENT(ParticleQualityScaler);

void ParticleQualityScaler::Describe(Fields& fields) {
    // A copy of a thinned effect must not be thinned again, so it takes `applied` along.
    fields("lowEndMultiplier", lowEndMultiplier)("applied", applied);
}

void ParticleQualityScaler::OnEnable() {
    if (applied || !DeviceTier::IsLowEnd()) return;
    applied = true;
    for (const auto& system : node->GetAllInChildren<ParticleSystem>(Search::All)) {
        system->maxParticles = std::max(1, RoundToInt(system->maxParticles * lowEndMultiplier));
        system->rate *= lowEndMultiplier;
        system->rateOverDistance *= lowEndMultiplier;
    }
}
