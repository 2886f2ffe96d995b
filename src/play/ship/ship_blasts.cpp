/*
 * Sends shockwaves through Energy_Shockwave::Burst under fixed ids: one is built here from the
 * hostile mask and a stun time, the other comes from the caller and is joined by a sound and a
 * camera shake.
 */
#include "play/ship/ship_blasts.h"

#include "app/audio/audio_manager.h"
#include "app/effects/vibrate_camera.h"

namespace ShipBlasts {
namespace {

constexpr int stunId = 91004;
constexpr int quakeId = 91013;
constexpr int quakeTicks = 20;
constexpr float quakeLevel = 0.12f;

}  // namespace

LayerMask Hostile() { return LayerMask::Of({"Enemy", "Bullet"}); }

void Stun(Vec2 position, float seconds) {
    Energy_Shockwave::Burst(stunId, position, {.layers = Hostile(), .stunDuration = seconds});
}

// The wave goes on unchanged, so its layers are the caller's to fill in.
void Quake(Vec2 position, const Shockwave& wave) {
    Energy_Shockwave::Burst(quakeId, position, wave);
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Destroy6);
    VibrateCamera::ActionVibrateStatic(quakeTicks, quakeLevel);
}

}  // namespace ShipBlasts
