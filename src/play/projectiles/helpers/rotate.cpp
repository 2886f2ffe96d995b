/*
 * Turns nodes in several styles. `Rotate` spins by time once its delay is over, until `SetToAngle`
 * clears `isAuto` and starts a routine that settles on an angle. Both work through the virtual
 * turn and angle methods, so `Rotate1` can replace real rotation with a change of width. `Rotate2`
 * and `PingPongRotate` swing on their own, one by frame steps and one by a sine of scene time.
 */
#include "play/projectiles/helpers/rotate.h"

REGISTER_COMPONENT(Rotate, Rotate1, Rotate2, PingPongRotate);

namespace {

/// Degrees a second of the turn to rest.
constexpr float settlingSpeed = 200;
/// `Rotate2` waits above this height, for its owner to come into the field.
constexpr float waitingHeight = 12;
constexpr float swingPerFrame = 0.02f;

}  // namespace

void Rotate::Describe(Fields& fields) {
    fields("speedRotate", speedRotate)("delay", delay)("unscaledTime", unscaledTime);
}

void Rotate::OnEnable() {
    isAuto = true;
    timedelay = Now() + delay;
}

void Rotate::Update() {
    if (isAuto && Now() > timedelay) Turn(speedRotate * Delta());
}

void Rotate::SetToAngle(float angle, std::function<void()> callback) {
    isAuto = false;
    Run(RotateTo(angle, std::move(callback)));
}

Routine Rotate::RotateTo(float angle, std::function<void()> callback) {
    for (float current = Angle(); current != angle; co_await NextFrame()) {
        current = MoveTowardsAngle(current, angle, settlingSpeed * Delta());
        SetAngle(current);
    }
    callback();
}

void Rotate1::SetAngle(float angle) {
    // The yaw is kept apart from the node because a width cannot give it back: different yaws
    // share one width.
    yaw = Repeat(angle, 360);
    node->SetLocalScale({fullWidth * Direction(yaw).x, node->LocalScale().y});
}

void Rotate2::Describe(Fields& fields) {
    fields("speedRotate", speedRotate)("angleMax", angleMax)("angleMin", angleMin);
}

void Rotate2::OnEnable() {
    angle = 0;
    direction = 1;
    node->SetAngle(angle);
}

void Rotate2::Update() {
    if (node->Position().y > waitingHeight) return;
    if (angle > angleMax) direction = -1;
    if (angle < angleMin) direction = 1;
    // The step counts frames, not seconds: at speed 10 and a time scale of 1 it is 0.2 degrees, so
    // 60 degrees take 300 frames.
    angle += Time::Scale() * speedRotate * direction * swingPerFrame;
    node->SetAngle(angle);
}

void PingPongRotate::Describe(Fields& fields) {
    fields("arcRange", arcRange)("startAngle", startAngle);
}

void PingPongRotate::Update() {
    node->SetLocalAngle(startAngle + std::sin(Time::SinceSceneLoad()) * arcRange / 2);
}
