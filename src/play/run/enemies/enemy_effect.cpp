/*
 * Flashes an enemy's tint when its health falls, and plays its end: sound, explosion, camera shake
 * and then the callback. A hit is found by comparing each reported health with the one before, so
 * a refill causes no flash.
 */
#include "play/run/enemies/enemy_effect.h"

#include "app/audio/audio_manager.h"
#include "app/effects/vibrate_camera.h"
#include "app/pool/pooling_manager.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "play/run/base_health.h"

REGISTER_COMPONENT(EnemyEffect);

namespace {

constexpr float flashLength = 0.09f;
/// Beams and flames hit in every step; without a gap the enemy would stay white.
constexpr float flashInterval = 0.16f;

struct Vibration {
    int ticks;
    float level;
};
constexpr Vibration vibrations[] = {{6, 0.03f}, {16, 0.07f}, {45, 0.12f}};

}  // namespace

void EnemyEffect::Describe(Fields& fields) {
    fields("tint", tint)("flash", flash)("explosionId", explosionId)("dieSounds", dieSounds);
    fields("vibrateLevel", vibrateLevel);
}

void EnemyEffect::OnEnable() {
    // Starting from zero, the first report of full health counts as a rise, so an enemy does not
    // flash when it is set up.
    lastHp = flashLeft = 0;
    if (tint) tint->flash = 0;
    node->Get<BaseHealth>()->onHpChanged.Set(this, &EnemyEffect::OnHpChanged);
}

void EnemyEffect::OnHpChanged(BaseHealth& health) {
    // `lastHp` is renewed even when the interval holds the flash back, so the next report is still
    // compared with the latest health.
    const bool isHit = health.currentHp < std::exchange(lastHp, health.currentHp);
    if (!isHit || Time::Now() < nextFlashAt) return;
    nextFlashAt = Time::Now() + flashInterval;
    flashLeft = flashLength;
}

void EnemyEffect::Update() {
    if (flashLeft <= 0 || !tint) return;
    flashLeft = std::max(flashLeft - Time::realDelta, 0.f);
    // Fades in a straight line: with a `flash` of 0.75 and 0.045 of the 0.09 seconds left, the
    // tint gets 0.375.
    tint->flash = flash * flashLeft / flashLength;
}

void EnemyEffect::OnDie(std::function<void()> callback) {
    PlayDeathSound();
    PoolingManager::Show(explosionId, node->Position());
    Shake();
    // Comes last, as it may pool the node whose position the explosion needs.
    callback();
}

void EnemyEffect::PlayDeathSound() const {
    if (dieSounds.empty()) return;
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, cosmeticRandom.Pick(dieSounds));
}

void EnemyEffect::Shake() const {
    if (vibrateLevel <= 0) return;
    // Levels count from 1 and the table from 0. A level of 5 is cut to 3 and takes the last entry.
    const Vibration& vibration = vibrations[std::min<int>(vibrateLevel, std::size(vibrations)) - 1];
    VibrateCamera::ActionVibrateStatic(vibration.ticks, vibration.level);
}
