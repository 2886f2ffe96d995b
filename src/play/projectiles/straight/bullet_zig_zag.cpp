/*
 * Flies straight for a set distance, then changes course at intervals until its tacks are used up.
 * `FrameStep` decides when a tack is due; `Tack` picks the course and sets the time of the next
 * one.
 */
#include "play/projectiles/straight/bullet_zig_zag.h"

#include <stdexcept>

REGISTER_COMPONENT(BulletZigZag);

void BulletZigZag::Describe(Fields& fields) {
    Bullet_Linearly::Describe(fields);
    fields("countZigZag", countZigZag)("distanceStartZigZag", distanceStartZigZag);
    fields("timeMoveZigZag", timeMoveZigZag)("angleZigZag", angleZigZag);
}

void BulletZigZag::OnLoaded() {
    // `Tack` takes `size() - 1` as its highest index, which would wrap round for an empty list.
    if (angleZigZag.empty()) throw std::invalid_argument("angleZigZag needs an angle");
}

void BulletZigZag::SetBullet(const Shot& shot) {
    Bullet_Linearly::SetBullet(shot);
    tacksLeft = countZigZag;
    timeToCheckZigZag = 0;
}

void BulletZigZag::FrameStep() {
    if (!IsUnderWay()) return;
    const bool isTackDue = distanceMove >= distanceStartZigZag && Time::Now() > timeToCheckZigZag;
    if (tacksLeft > 0 && isTackDue) Tack();
    FlyAhead(rootBltSpd);
}

void BulletZigZag::Tack() {
    const size_t index = std::min<size_t>(countZigZag - tacksLeft, angleZigZag.size() - 1);
    // With 3 tacks and the angles {60, 30}, the turns are -60, 30 and -30, measured from the start
    // heading and not from the last course.
    const float turn = tacksLeft % 2 == 1 ? -angleZigZag[index] : angleZigZag[index];
    velocityVector = HeadingVector(bulletInfo.startAngle + turn);
    // Without an interval the first tack is also the last.
    tacksLeft = timeMoveZigZag > 0 ? tacksLeft - 1 : 0;
    timeToCheckZigZag = Time::Now() + timeMoveZigZag;
}
