#include "app/effects/vibrate_camera.h"

#include "engine/core/random.h"

REGISTER_COMPONENT(VibrateCamera);

namespace {

constexpr float tickLength = 0.01f;

auto& instan = *new Ref<VibrateCamera>;

}  // namespace

void VibrateCamera::ActionVibrateStatic() {
    if (instan) ActionVibrateStatic(instan->tVibrate);
}

void VibrateCamera::ActionVibrateStatic(int tiVibrate, float levelVibrate) {
    if (instan) instan->ActionVibrate(tiVibrate, levelVibrate);
}

void VibrateCamera::Describe(Fields& fields) {
    fields("tVibrate", tVibrate)("levelVibrate", levelVibrate);
    fields("transCameraVibrate", transCameraVibrate);
}

void VibrateCamera::Start() {
    if (!instan) instan = this;
    if (!transCameraVibrate) transCameraVibrate = node;
    posCamera = transCameraVibrate->LocalPosition();
}

void VibrateCamera::ActionVibrate(int ticks, float level) {
    if (corVibrate.IsRunning() && timeVibrateOld >= ticks) return;
    timeVibrateOld = ticks;
    Restart(corVibrate, IEVibrate(level > 0 ? level : levelVibrate));
}

Routine VibrateCamera::IEVibrate(float amplitude) {
    const Finally settle([this] {
        if (transCameraVibrate) transCameraVibrate->SetLocalPosition(posCamera);
    });
    while (timeVibrateOld > 0) {
        --timeVibrateOld;
        const Vec2 offset{cosmeticRandom.Range(-amplitude, amplitude),
                          cosmeticRandom.Range(-amplitude, amplitude)};
        transCameraVibrate->SetLocalPosition(posCamera + offset);
        co_await RealSeconds(tickLength);
    }
}
