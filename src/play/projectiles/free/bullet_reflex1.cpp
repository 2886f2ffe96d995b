/*
 * Works out the whole bouncing path first, then moves the bullet from point to point and straight
 * on after the last. SetBullet starts the flight, which waits out the delay before it reads the
 * node's position and angle, so a turn made during the wait still counts. The view's bottom is
 * read at that moment too, once for the whole path.
 */
#include "play/projectiles/free/bullet_reflex1.h"

#include "app/util/my_physics_2d.h"
#include "play/projectiles/aiming.h"
#include "play/run/game_screen.h"

REGISTER_COMPONENT(Bullet_Reflex1);

void Bullet_Reflex1::Describe(Fields& fields) {
    ContactBullet::Describe(fields);
    fields("maxReflexCount", maxReflexCount)("delayStartTime", delayStartTime);
    fields("yMax", yMax)("offsetAngle", offsetAngle);
}

void Bullet_Reflex1::SetBullet(const Shot& shot) {
    ContactBullet::SetBullet(shot);
    FlyAlong(MoveBullet());
}

std::vector<Vec2> Bullet_Reflex1::GetReflexPoints() const {
    std::vector<Vec2> points;
    Vec2 from = node->Position();
    Vec2 direction = Direction(node->Angle() + offsetAngle);
    const auto crossing = [&](Vec2 onEdge, Vec2 along) {
        return MyPhysics2D::GetIntersectionPointCoordinates(from, from + direction, onEdge,
                                                            onEdge + along);
    };
    const float bottom = GameScreen::Bot();
    while (std::ssize(points) < maxReflexCount) {
        // The side wall ahead is tried first; if the way meets it above or below the field, the
        // top or bottom edge comes sooner. From (0, 0) along (0.6, 0.8), with the wall at 5, they
        // meet at y 6.67, under a yMax of 9.6, so x is turned round.
        const float side = direction.x > 0 ? GameScreen::Right : GameScreen::Left;
        auto bounce = crossing({side, 0}, {0, 1});
        if (bounce && bounce->y >= bottom && bounce->y <= yMax) {
            direction.x = -direction.x;
        } else {
            bounce = crossing({0, direction.y < 0 ? bottom : yMax}, {1, 0});
            direction.y = -direction.y;
        }
        if (!bounce) break;
        points.push_back(from = *bounce);
    }
    return points;
}

Routine Bullet_Reflex1::MoveBullet() {
    if (delayStartTime > 0) co_await Seconds(delayStartTime);
    const std::vector<Vec2> path = GetReflexPoints();
    if (path.empty()) co_return;
    for (const Vec2 point : path) {
        node->SetAngle(HeadingTo(*node, point) + offsetAngle - 90);
        // Ends on exact equality, so each step must be able to land on the point itself.
        while (node->Position() != point) {
            node->SetPosition(MoveTowards(node->Position(), point, StepLength()));
            co_await NextFrame();
        }
    }
    for (;;) {
        node->Move(node->Up() * StepLength());
        co_await NextFrame();
    }
}
