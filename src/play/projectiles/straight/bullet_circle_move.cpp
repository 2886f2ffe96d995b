/*
 * Moves a bullet round a centre that flies straight, tracking that centre apart from the bullet's
 * own position.
 */
#include "play/projectiles/straight/bullet_circle_move.h"

REGISTER_COMPONENT(BulletCircleMove);

void BulletCircleMove::Describe(Fields& fields) {
    Bullet_Linearly::Describe(fields);
    fields("RotateSpeed", RotateSpeed)("Radius", Radius);
}

void BulletCircleMove::SetBullet(const Shot& shot) {
    Bullet_Linearly::SetBullet(shot);
    center = node->Position();
}

void BulletCircleMove::FrameStep() {
    if (!IsUnderWay()) return;
    center += velocityVector * (rootBltSpd * Time::Delta());
    phase += RotateSpeed * Time::Delta();
    // Passes the step from the present position to the new one; at phase 0 that lies `Radius`
    // above the centre.
    FlyBy(center + Vec2{std::sin(phase), std::cos(phase)} * Radius - node->Position());
}
