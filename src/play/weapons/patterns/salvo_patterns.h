#pragma once

#include <span>

#include "play/weapons/patterns/bullet_gun.h"

// Patterns that fire all their bullets in one frame.

/// One bullet for each child of a barrel set. It starts at the gun, with that child as its target.
class BaseAutoGunFixedBarrels : public BulletGun {
protected:
    /// Bullets point at their child or, with `fixedAngle`, the way it points.
    void Shoot(const Ref<Node>& barrel, const BulletCallbacks& callbacks, bool fixedAngle);
};

/// One bullet straight up.
class BaseAutoGunUpdateBullets : public BulletGun {
protected:
    /// Answers the bullet; empty if there is none of that id.
    Ref<Node> Shoot(int id, const BulletCallbacks& callbacks);
    /// An inactive copy from the pool, which an override may set up.
    virtual Ref<Node> GetBulletObject(int id);
};

struct OffsetBullet {
    void Describe(Fields& fields) { fields("offset", offset)("delay", delay); }

    Vec2 offset;
    float delay = 0;
};

/// Straight bullets at given offsets, each showing after its own delay.
class AutoGunUpdateBulletAndArrange : public BulletGun {
protected:
    /// The first `number` entries, as far as there are any.
    void Shoot(int id, int number, std::span<const OffsetBullet> offsetBullet,
               const BulletCallbacks& callbacks);
};

/// How wide a swaying row gets, as half-widths.
struct RowLayout {
    void Describe(Fields& fields) { fields("maxX", maxX)("deltaX", deltaX); }

    float maxX = 0.9f;
    /// For each bullet.
    float deltaX = 1;
};

/// A row that widens and narrows with time. It takes the data's templates in turn.
class AutoGunBulletAndRotate : public BulletGun {
protected:
    void Shoot(const Node& point, int number, const RowLayout& row,
               const BulletCallbacks& callbacks);
};
