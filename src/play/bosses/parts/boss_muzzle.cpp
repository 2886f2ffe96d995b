#include "play/bosses/parts/boss_muzzle.h"

#include "app/audio/audio_manager.h"
#include "engine/render/effects/particle_system.h"

REGISTER_COMPONENT(BossMuzzle);

namespace {
/// A fan or a spray is one flash, not one for every bullet.
constexpr float flashInterval = 0.07f;
}  // namespace

void BossMuzzle::FlashAt(const Node& barrel) {
    if (const auto muzzle = barrel.GetInParents<BossMuzzle>()) muzzle->Flash();
}

void BossMuzzle::Describe(Fields& fields) {
    fields("flash", flash)("sound", sound)("volume", volume);
}

void BossMuzzle::Flash() {
    if (Time::Now() < nextFlashAt) return;
    nextFlashAt = Time::Now() + flashInterval;
    flash->Emit(1);
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, sound, volume);
}
