/*
 * Plays up to two sounds and shakes the camera when the boss dies, all within one call to OnDie.
 * Clips, volumes and shake are fields with defaults, so a boss can change them in its data.
 */
#include "app/audio/audio_manager.h"
#include "app/effects/vibrate_camera.h"
#include "play/run/enemies/enemy_effect.h"

/// The sound and the shake of a boss's death. It never calls back: the boss stays for its "Die".
class BossEffect final : public EnemyEffect {
public:
    void Describe(Fields& fields) override {
        EnemyEffect::Describe(fields);
        fields("bossDieSfx", bossDieSfx)("bossDieSfxLayer", bossDieSfxLayer);
        fields("bossDieVolume", bossDieVolume)("bossDieLayerVolume", bossDieLayerVolume);
        fields("bossDieVibrateTime", bossDieVibrateTime);
        fields("bossDieVibrateAmplitude", bossDieVibrateAmplitude);
    }

    void OnDie(std::function<void()>) override {
        using Oru::AudioManager::PlayOneShot;
        PlayOneShot(TypeAudioSource::SoundEffects, bossDieSfx, bossDieVolume);
        // When both fields name the same clip it plays once, since a second copy at the same
        // moment would only make it louder. The defaults differ, so both are heard, the second at
        // 0.9.
        if (bossDieSfxLayer != bossDieSfx) {
            PlayOneShot(TypeAudioSource::SoundEffects, bossDieSfxLayer, bossDieLayerVolume);
        }
        VibrateCamera::ActionVibrateStatic(bossDieVibrateTime, bossDieVibrateAmplitude);
    }

private:
    AllClipName bossDieSfx = AllClipName::Sfx_Destroy12;
    AllClipName bossDieSfxLayer = AllClipName::Sfx_Destroy6;
    float bossDieVolume = 1;
    float bossDieLayerVolume = 0.9f;
    int bossDieVibrateTime = 60;
    float bossDieVibrateAmplitude = 0.35f;
};

REGISTER_COMPONENT(BossEffect);
