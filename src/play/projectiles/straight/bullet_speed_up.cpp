/*
 * Runs the base bullet's frame step and only then raises the speed, so a gain counts from the next
 * frame.
 */
#include "play/projectiles/straight/bullet_speed_up.h"

REGISTER_COMPONENT(Bullet_SpeedUp);

void Bullet_SpeedUp::Describe(Fields& fields) {
    Bullet_Linearly::Describe(fields);
    fields("maxSpeed", maxSpeed)("delta", delta);
}

void Bullet_SpeedUp::FrameStep() {
    Bullet_Linearly::FrameStep();
    if (IsFlying()) rootBltSpd = std::min(rootBltSpd + delta * Time::Delta(), maxSpeed);
}
