/*
 * Ages an effect each frame and pools its node when it is over. The children to watch are gathered
 * once, in Wake.
 */
#include "app/effects/pooled_effect.h"

#include "app/pool/pooling_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/effects/particle_system.h"

REGISTER_COMPONENT(PooledEffect);

void PooledEffect::Wake() {
    systems = node->GetAllInChildren<ParticleSystem>(Search::All);
    players = node->GetAllInChildren<ClipPlayer>(Search::All);
}

void PooledEffect::LateUpdate() {
    age += Time::Delta();
    if (IsOver()) PoolingManager::PoolObject(node);
}

bool PooledEffect::IsOver() const {
    if (lifetime > 0) return Time::HasReached(age, lifetime);
    // Both tests hold for empty lists, so an effect with neither particles nor clips is over at
    // its first LateUpdate.
    return std::ranges::all_of(systems, &ParticleSystem::IsFinished) &&
           std::ranges::none_of(players, &ClipPlayer::IsPlaying);
}
