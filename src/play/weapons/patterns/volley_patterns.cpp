/*
 * Runs volleys as routines that launch bullets step by step and wait in between. The Shoot methods
 * check their input and start a routine, which reads the barrels anew at each step, so later
 * bullets follow a gun that has moved. Barrels and callbacks are passed to the routines by value,
 * because a routine outlives the call that started it.
 */
#include "play/weapons/patterns/volley_patterns.h"

#include "app/audio/audio_manager.h"
#include "engine/core/random.h"

namespace {

/// Bullets come out from behind their barrel.
constexpr float behindBarrel = 0.5f;
constexpr float longestStepWait = 0.05f;
constexpr float shotSoundGap = 0.04f;
constexpr float shotSoundVolume = 0.6f;

}  // namespace

void BaseAutoGunBullet::Shoot(const Ref<Node>& barrel, int number,
                              const BulletCallbacks& callbacks) {
    if (!data || !barrel || number <= 0) return;
    // A shotRate of 0.6 and 3 shots give a wait of 0.2 seconds after each shot, the last one
    // included.
    Run(IEBShoot(barrel, number, data->shotRate / number, 1, callbacks));
}

Routine BaseAutoGunBullet::IEBShoot(Ref<Node> barrel, int number, float rate, int multiple,
                                    BulletCallbacks callbacks) {
    for (int salvo = 0; salvo < number; ++salvo) {
        const Vec2 spawn = barrel->Position() + Vec2{0, offsetY};
        for (int bullet = 0; bullet < multiple; ++bullet) {
            // Asked anew for each bullet, so with the default angle bullets of one salvo scatter
            // separately.
            Shot shot = MakeShot(GetShootAngle(*barrel, spawn), callbacks);
            shot.target = GetShootTarget();
            Launch(idBullet, spawn, barrel->Z() + behindBarrel, shot);
        }
        co_await Seconds(rate);
    }
}

float BaseAutoGunBullet::GetShootAngle(const Node& barrel, Vec2) {
    return barrel.Angle() + gameRandom.Range(-angleRange, angleRange);
}

void BaseGunBulletRadiant::Shoot(const std::vector<Ref<Node>>& barrels, int number,
                                 const BulletCallbacks& callbacks) {
    // The routine divides by the number and reads the data, so neither a 0 nor missing data may
    // get through.
    if (data && number > 0) Run(IEBShoot(barrels, number, callbacks));
}

Routine BaseGunBulletRadiant::IEBShoot(std::vector<Ref<Node>> barrels, int number,
                                       BulletCallbacks callbacks) {
    // With a scale of 1 and 4 steps, shots start 0, 0.25, 0.5 and 0.75 away from their barrel,
    // turned by 0, 4, 8 and 12 degrees at the default stepAngle.
    const float stepWidth = node->LocalScale().x / number;
    // The cap shortens slow volleys: a shotRate of 0.6 over 4 steps would wait 0.15 seconds, but
    // waits 0.05.
    const float wait = std::min(data->shotRate / number, longestStepWait);
    for (int step = 0; step < number; ++step) {
        float side = -1;
        for (const auto& barrel : barrels) {
            Launch(idBullet, barrel->Position() + Vec2{side * stepWidth * step, 0},
                   barrel->Z() + behindBarrel, MakeShot(-side * stepAngle * step, callbacks));
            side = 1;
        }
        PlayShotSound();
        co_await Seconds(wait);
    }
}

void BaseGunBulletRadiant::PlayShotSound() {
    // Overlapping volleys of this gun share the timer, so their sounds start at least 0.04 seconds
    // apart.
    if (Time::Now() < timeToPlaySound) return;
    timeToPlaySound = Time::Now() + shotSoundGap;
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Shot1,
                                   shotSoundVolume);
}
