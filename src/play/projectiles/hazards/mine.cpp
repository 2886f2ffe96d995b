/*
 * Watches each frame for the ship or the bottom of the view, then plays the attack clip, waits out
 * the fuse and explodes. The blast runs as a routine of the game manager, because the mine itself
 * goes to the pool at once. A warning effect, shown only near the bottom, is kept in a ticket so
 * that it can be given back if the mine is hidden early.
 */
#include "app/audio/audio_manager.h"
#include "app/effects/vibrate_camera.h"
#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "play/run/game_manager.h"

namespace {

/// A mine this near the bottom of the view arms itself.
constexpr float bottomMargin = 4;
constexpr float fuseTime = 1;
constexpr int shakeTicks = 20;
constexpr float shakeLevel = 0.12f;

// Works on copies of the id and position and uses nothing of the mine, which is already pooled
// when this resumes after its first frame.
Routine IEAttack(int explosionId, Vec2 position) {
    co_await NextFrame();
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Destroy6);
    VibrateCamera::ActionVibrateStatic(shakeTicks, shakeLevel);
    PoolingManager::Show(explosionId, position);
}

}  // namespace

/// Arms itself near the ship or near the bottom, and explodes a second later. Something else moves
/// it, and the explosion's template does the harm.
class Mine : public Component {
public:
    void Describe(Fields& fields) override {
        fields("animator", animator)("radius", radius);
        fields("idEffectLockTarget", idEffectLockTarget)("idEffectExplosion", idEffectExplosion);
    }

    void OnEnable() override { Restart(watching, IECheckTarget()); }
    // Gives back a warning still held when the mine is hidden before its fuse ends. After Explode
    // the ticket is empty, so this leaves the effect alone.
    void OnDisable() override { std::exchange(warning, {}).Pool(); }

private:
    Routine IECheckTarget() {
        while (!IsLow() && !IsShipNear()) co_await NextFrame();
        animator->SetTrigger("Attack");
        // Asked again because the ship may have ended the wait; a mine higher up arms without a
        // warning.
        if (IsLow()) ShowWarning();
        co_await Seconds(fuseTime);
        Explode();
    }

    // With the view's bottom at -9.6, a mine is low below -5.6.
    bool IsLow() const { return node->Position().y < Camera::View().min.y + bottomMargin; }

    bool IsShipNear() const {
        const Ref<Node> ship = GameManager::Player();
        return ship && Distance(ship->Position(), node->Position()) < radius;
    }

    void ShowWarning() {
        const Ref<Node> effect = PoolingManager::Show(idEffectLockTarget, node->Position());
        if (effect) effect->SetParent(node);
        warning = PoolTicket(effect);
    }

    void Explode() {
        // The warning plays on where it is.
        if (const Ref<Node> effect = std::exchange(warning, {}).Get()) effect->SetParent({});
        // Without a game manager there is no blast, but the mine is still pooled.
        if (const auto run = GameManager::Instance()) {
            run->Run(IEAttack(idEffectExplosion, node->Position()));
        }
        // Comes last: the blast needs the node's position, and the warning must be let go before
        // the mine is hidden.
        PoolingManager::PoolObject(node);
    }

    Ref<Animator> animator;
    float radius = 3;
    int idEffectLockTarget = 92001;
    int idEffectExplosion = 92002;

    RoutineHandle watching;
    PoolTicket warning;
};

REGISTER_COMPONENT(Mine);
