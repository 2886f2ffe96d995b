#include "app/audio/audio_manager.h"
#include "app/audio/mixer_audio_manager.h"
#include "app/effects/sub_efx_gcoin_exp.h"
#include "app/effects/vibrate_camera.h"
#include "app/events.h"
#include "engine/behaviour.h"
#include "engine/scene/scenes.h"
#include "ui/frame/board_manager.h"

namespace {

/// Lets a script of the driver reach, through `call`, what only code starts: the coin burst, the
/// camera shake, the board manager's events and the older audio manager. The burst starts at its
/// node's `Chest`, and sounds play there.
class Showcase final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("Burst", &Showcase::Burst)("Shake", &Showcase::Shake);
        fields("StopShake", &Showcase::StopShake)("HideBurst", &Showcase::HideBurst);
        fields("OpenSingle", &Showcase::OpenSingle)("OpenPopUp", &Showcase::OpenPopUp);
        fields("CloseBoard", &Showcase::CloseBoard)("Escape", &Showcase::Escape);
        fields("PlaySound", &Showcase::PlaySound);
    }

private:
    void Burst(TypeEfxGcoinExp type) {
        Sub_EfxGcoinExp::CallEffectStatic(type, node->Find("Burst/Chest"), {});
    }
    void HideBurst() { Sub_EfxGcoinExp::SetActiveFx(false); }
    void Shake(int ticks) { VibrateCamera::ActionVibrateStatic(ticks); }
    void StopShake() { VibrateCamera::StopVibrateStatic(); }
    void OpenSingle(BoardID id) {
        Events::Post(EventID::OpenBoard, BoardEvent(id, LoadBoardMode::Single));
    }
    void OpenPopUp(BoardID id) {
        Events::Post(EventID::OpenBoard, BoardEvent(id, LoadBoardMode::PopUp));
    }
    void CloseBoard(BoardID id) { Events::Post(EventID::CloseBoard, id); }
    void Escape() { Events::Post(EventID::OnEscape); }
    void PlaySound(AllClipName clip) {
        Scenes::Find<AudioManager>()->Play(Oru::AudioManager::GetAudioClip(clip),
                                           node->Find("Burst/Chest")->Position());
    }
};

REGISTER_COMPONENT(Showcase);

}  // namespace
