#include "play/projectiles/free/bullet_parabol.h"

REGISTER_COMPONENT(BulletParabol);

namespace {

constexpr float finalGrowth = 3;
constexpr float homewardSpeed = 8;
/// Below this share of its length across, a way is straight up or down: a turned heading of 180
/// degrees leaves a trace of x that would make the dart all but instant.
constexpr float vertical = 1e-4f;

}  // namespace

void BulletParabol::Describe(Fields& fields) {
    fields("target", target)("endPoint", endPoint)("atkspeed", atkspeed)("rotate", rotate);
}

Routine BulletParabol::IEParabolAttack() {
    const Vec2 savePoint = node->Position();
    speed = atkspeed;
    growthPerFrame = 0;
    co_await DartTo(target->Position());
    co_await DartTo(savePoint);
    while (endPoint && node->Position() != endPoint->Position()) {
        node->SetPosition(
            MoveTowards(node->Position(), endPoint->Position(), homewardSpeed * Time::Delta()));
        co_await NextFrame();
    }
    IsReady = true;
}

Routine BulletParabol::DartTo(Vec2 targetPos) {
    const Vec2 way = targetPos - node->Position();
    const bool isVertical = std::abs(way.x) <= vertical * way.Length();
    const float lengthPerX = isVertical ? 1 : way.Length() / std::abs(way.x);
    if (rotate) node->SetAngle(AngleOf(way));
    while (node->Position() != targetPos) {
        if (Time::Delta() > 0) {
            growthPerFrame = Lerp(growthPerFrame, finalGrowth, Time::Delta());
            speed *= growthPerFrame;
            const auto step = static_cast<float>(speed * lengthPerX * Time::Delta());
            node->SetPosition(MoveTowards(node->Position(), targetPos, step));
        }
        co_await NextFrame();
    }
}
