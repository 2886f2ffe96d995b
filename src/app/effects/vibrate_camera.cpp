/*
 * Shakes a node by setting it to random offsets around a rest position, from a routine that waits
 * between ticks. The static calls forward to one shared component, registered in `Start`, which
 * also records the rest position and so must run before a shake. The count of ticks left is shared
 * by the routine and `ActionVibrate`: it ends the shake and decides whether a new one may replace
 * it.
 */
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

void VibrateCamera::StopVibrateStatic() {
    if (instan) instan->StopVibrate();
}

bool VibrateCamera::IsVibrating() { return instan && instan->corVibrate.IsRunning(); }

void VibrateCamera::Describe(Fields& fields) {
    fields("tVibrate", tVibrate)("levelVibrate", levelVibrate);
    fields("transCameraVibrate", transCameraVibrate);
}

void VibrateCamera::Start() {
    // The first component to start stays the target of the statics until its reference goes empty.
    if (!instan) instan = this;
    if (!transCameraVibrate) transCameraVibrate = node;
    posCamera = transCameraVibrate->LocalPosition();
}

void VibrateCamera::ActionVibrate(int ticks, float level) {
    // With 4 ticks left, a request for 4 is dropped and one for 5 starts over.
    if (corVibrate.IsRunning() && timeVibrateOld >= ticks) return;
    // Set before the restart, because the new routine reads its length from this field.
    timeVibrateOld = ticks;
    Restart(corVibrate, IEVibrate(level > 0 ? level : levelVibrate));
}

// Without a shake the camera is at rest already, and before `Start` its rest is not yet known.
void VibrateCamera::StopVibrate() {
    if (!corVibrate.IsRunning()) return;
    corVibrate.Stop();
    transCameraVibrate->SetLocalPosition(posCamera);
}

Routine VibrateCamera::IEVibrate(float amplitude) {
    // Being a local of the routine, it also goes when the routine is destroyed midway, so the rest
    // position returns then too. The node may be gone by that time, hence the test.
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
