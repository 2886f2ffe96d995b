/*
 * Fires a carrier bullet and seats one child bullet on each of its points. The carrier drifts
 * while a routine scales the points' parent, and each child follows its point by a routine of its
 * own. A child that hits strikes itself off the list through its EventBullet, and when the
 * carrier's flight ends without a hit, the children still listed go back to the pool.
 */
#include "play/projectiles/carriers/bullet_formation.h"

#include <numbers>

#include "app/pool/pooling_manager.h"

REGISTER_COMPONENT(Bullet_Formation);

namespace {

constexpr float carrierLifetime = 15;
/// Scale a second, for each unit of speed.
constexpr float growthPerSpeed = 0.5f / std::numbers::sqrt3_v<float>;

Routine IELerpTo(Ref<Node> bullet, Ref<Node> point) {
    while (point && point->IsShown()) {
        // Only the position is copied, so children spread with the figure but keep their own size
        // and angle.
        bullet->SetPosition(point->Position());
        co_await NextFrame();
    }
}

}  // namespace

Ref<Node> Bullet_Formation::Fire(int id, Vec2 position, Shot shot, float drift, float z) {
    Ref<Node> carrier = PoolingManager::GetObject(id, position, z, shot.angle);
    const auto formation = carrier ? carrier->Get<Bullet_Formation>() : nullptr;
    if (!formation) {
        PoolingManager::PoolObject(carrier);
        return {};
    }
    shot.force = BulletForceType::Ally;
    Shot carrying = shot;
    carrying.speed = drift;
    carrying.lifetime = carrierLifetime;
    // Replaces any `onDestroy` that the caller put in the shot; `onCollision` stays, so the
    // carrier's own hits are reported as well.
    carrying.onDestroy = Bind(formation.Get(), &Bullet_Formation::OnDestroyed);
    if (!FireBullet(carrier, carrying)) return {};
    // The carrier is active by now, as it must be: IELerpTo ends at once if its point is not
    // shown.
    formation->CreateBullets(shot);
    return carrier;
}

void Bullet_Formation::Describe(Fields& fields) {
    fields("idBullet", idBullet)("parentPoints", parentPoints);
    fields("amplifierScale", amplifierScale)("start", start)("max", max);
}

void Bullet_Formation::CreateBullets(const Shot& shot) {
    StopRoutines();
    // Set before seating, so the children appear at the small figure's points and not at those of
    // the last flight's scale.
    parentPoints->SetLocalScale(start);
    for (const auto& point : parentPoints->Children()) Seat(point, shot);
    // At speed 6 and an amplifier of 1 the rate is about 1.73 a second, so growing from 0.2 to 2
    // takes roughly 1.04 seconds.
    Run(Scale(amplifierScale * shot.speed * growthPerSpeed));
}

void Bullet_Formation::Seat(const Ref<Node>& point, const Shot& shot) {
    const Ref<Node> child = PoolingManager::GetObject(idBullet, *point);
    const auto relay = child ? child->Get<EventBullet>() : nullptr;
    if (!relay) return PoolingManager::PoolObject(child);
    // No speed is given, since IELerpTo does the moving. The relay is joined first, so a child is
    // off the list before the shooter hears of the hit.
    const Shot riding{.force = shot.force,
                      .target = shot.target,
                      .targetLayer = shot.targetLayer,
                      .lifetime = shot.lifetime,
                      .onCollision = JoinCallbacks(Bind(relay.Get(), &EventBullet::OnDestroyed),
                                                   shot.onCollision)};
    if (!FireBullet(child, riding)) return;
    relay->destroyCallback = Bind(this, &Bullet_Formation::CheckChildDestroy);
    relay->Run(IELerpTo(child, point));
    allBullets.emplace_back(child);
}

Routine Bullet_Formation::Scale(float rate) {
    // MoveTowards stops exactly on `max`, so comparing floats for inequality can end the loop.
    for (float scale = start; scale != max;) {
        scale = MoveTowards(scale, max, rate * Time::Delta());
        parentPoints->SetLocalScale(scale);
        co_await NextFrame();
    }
}

void Bullet_Formation::CheckChildDestroy(const Ref<Node>& bullet) {
    std::erase_if(allBullets, [&](const PoolTicket& child) { return child.Get() == bullet; });
}

void Bullet_Formation::OnDestroyed(const Ref<Node>&, Vec2) {
    // The list is emptied before the loop, so nothing that pooling sets off can change it during
    // the walk.
    for (PoolTicket& child : std::exchange(allBullets, {})) child.Pool();
}
