/*
 * Offers two separate effects to clips: Blasts starts a routine that scatters explosions over the
 * body, and Explode sets off one final blast with its sound and shake. Neither waits for the
 * other, so their timing is up to the caller.
 */
#include "app/audio/audio_manager.h"
#include "app/effects/vibrate_camera.h"
#include "app/pool/pooling_manager.h"
#include "engine/behaviour.h"
#include "engine/core/random.h"

namespace {

constexpr int smallBlastId = 90101;
constexpr int mediumBlastId = 90102;
constexpr int lastBlastId = 90104;
constexpr float blastInterval = 0.13f;
constexpr int lastShakeTicks = 50;
constexpr float lastShakeLevel = 0.3f;

}  // namespace

/// The explosions of a body that is breaking up, for its clips to call.
class BossWreck final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("reach", reach)("Blasts", &BossWreck::Blasts)("Explode", &BossWreck::Explode);
    }

private:
    /// A chain of small explosions all over it.
    void Blasts(int count) { Run(IEBlasts(count)); }

    void Explode() {
        PoolingManager::Show(lastBlastId, node->Position());
        Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Destroy20);
        VibrateCamera::ActionVibrateStatic(lastShakeTicks, lastShakeLevel);
    }

    Routine IEBlasts(int count) {
        for (int blast = 0; blast < count; ++blast) {
            // Every third blast is medium, starting with the first: of 7 blasts, numbers 0, 3 and
            // 6 are, and the other four are small.
            const bool isMedium = blast % 3 == 0;
            // Scaling the unit circle by `reach` gives an ellipse, 2.6 to each side and 1.8 up and
            // down. ToWorld is read for each blast, so the chain follows a moving body.
            const Vec2 offset = cosmeticRandom.InsideUnitCircle() * reach;
            PoolingManager::Show(isMedium ? mediumBlastId : smallBlastId,
                                 node->ToWorld().Point(offset));
            Oru::AudioManager::PlayOneShot(
                TypeAudioSource::SoundEffects,
                isMedium ? AllClipName::Sfx_Destroy5 : AllClipName::Sfx_Destroy2);
            co_await Seconds(blastInterval);
        }
    }

    /// Half the body's width and height.
    Vec2 reach{2.6f, 1.8f};
};

REGISTER_COMPONENT(BossWreck);
