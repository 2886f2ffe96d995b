/*
 * An enemy weapon whose shots are pooled craft, launched one after another along a list of
 * headings. Each craft appears at the bay with the carrier's wave index, and its own movement then
 * flies it away.
 */
#include "app/audio/audio_manager.h"
#include "app/pool/pooling_manager.h"
#include "play/run/enemies/enemy_controller.h"
#include "play/run/enemies/enemy_gun.h"
#include "play/run/enemies/enemy_movement.h"

namespace Enemy {
namespace {

/// A carrier's bay. It fires small craft, which count for no mission.
class EnemyLauncher final : public EnemyGun {
public:
    void Describe(Fields& fields) override {
        EnemyGun::Describe(fields);
        fields("craft", craft)("headings", headings)("interval", interval)("speed", speed);
    }

private:
    Routine IEAttack() override {
        for (const float turn : headings) {
            // The heading is found anew for each craft, so with `aim` the launches follow a moving
            // target. A heading of 180 and a turn of -30 give 150.
            Launch(HeadingFrom(*node) + turn);
            co_await Seconds(interval);
        }
    }

    void Launch(float heading) {
        constexpr float belowCarrier = 1;
        const Ref<Node> copy =
            PoolingManager::GetObject(craft, node->Position(), node->Z() + belowCarrier);
        // Without a copy this launch is skipped, sound included, and the attack goes on to the
        // next heading.
        if (!copy) return;
        // Placed here so that the craft does not place itself with the running wave, which may no
        // longer be the carrier's.
        copy->Get<EnemyController>()->Appear(
            {.waveIndex = node->GetInParents<EnemyController>()->WaveIndex(), .isCounted = false});
        const auto movement = copy->Get<EnemyMovement>();
        movement->Fly(movement->IELeave(HeadingVector(heading), speed, true));
        Show("Fire");
        Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects,
                                       AllClipName::Sfx_EnemyShoot19);
    }

    /// A pool id.
    int craft = 0;
    /// One craft for each, in degrees from the bay's own heading.
    std::vector<float> headings{0};
    float interval = 0.4f;
    float speed = 6;
};

}  // namespace

REGISTER_COMPONENT(EnemyLauncher);

}  // namespace Enemy
