#pragma once

#include "app/pool/object_pool.h"
#include "play/projectiles/bullet.h"

/// On a carrier bullet: a figure of child bullets that ride on its points while it grows.
class Bullet_Formation : public Component {
public:
    /// Fires a carrier with its children, all as `Ally`. The shot's angle turns the figure, its
    /// speed is that of the growth, and `drift` is the carrier's own. Empty if the id is no
    /// formation's.
    static Ref<Node> Fire(int id, Vec2 position, Shot shot, float drift = 0, float z = 0);

    void Describe(Fields& fields) override;

    /// Of the shot, the angle, `onDestroy` and `throughShield` are not used.
    void CreateBullets(const Shot& shot);
    /// For the carrier's `onDestroy`: returns the children that still ride.
    void OnDestroyed(const Ref<Node>& carrier, Vec2 position);

private:
    void Seat(const Ref<Node>& point, const Shot& shot);
    void CheckChildDestroy(const Ref<Node>& bullet);
    Routine Scale(float rate);

    /// Its template needs an `EventBullet`.
    int idBullet = 0;
    Ref<Node> parentPoints;
    float amplifierScale = 1;
    /// The scale of `parentPoints` grows from `start` to `max`.
    float start = 0.2f;
    float max = 2;
    std::vector<PoolTicket> allBullets;
};
