/*
 * Turns events from a boss's clips into calls of the actions that the boss has stored. `Describe`
 * registers the handlers under their names, and a start or stop event looks up its attack's name
 * in the matching table.
 */
#include "play/bosses/frame/boss_animation_events.h"

#include "app/audio/audio_manager.h"
#include "app/effects/vibrate_camera.h"

REGISTER_COMPONENT(BossAnimationEvents);

namespace {

constexpr float impactLevel = 0.15f;

// By value, as an action may replace itself.
void CallIfSet(BossAnimationEvents::Action action) {
    if (action) action();
}

}  // namespace

void BossAnimationEvents::Describe(Fields& fields) {
    fields("timeVibrate", timeVibrate)("Vibrate", &BossAnimationEvents::Vibrate);
    fields("OnStateExit", &BossAnimationEvents::OnStateExit);
    fields("OnStartAttack", &BossAnimationEvents::OnStartAttack);
    fields("OnStopAttack", &BossAnimationEvents::OnStopAttack);
}

// The slot is not emptied here, so a later exit calls the same action again until someone replaces
// it.
void BossAnimationEvents::OnStateExit() { CallIfSet(onStateExit); }

void BossAnimationEvents::OnStartAttack(const std::string& animName) {
    // An unknown name yields an empty action, which `CallIfSet` skips.
    CallIfSet(allStartAttackActions.GetOr(animName, {}));
}

void BossAnimationEvents::OnStopAttack(const std::string& animName) {
    CallIfSet(allStopAttackActions.GetOr(animName, {}));
}

void BossAnimationEvents::Vibrate() {
    VibrateCamera::ActionVibrateStatic(timeVibrate, impactLevel);
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Destroy12);
}
