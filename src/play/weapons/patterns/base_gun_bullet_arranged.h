#pragma once

#include "play/weapons/patterns/bullet_gun.h"

/// The shape of a fan, counted in rings: pairs of bullets from the middle outwards.
struct FanLayout {
    void Describe(Fields& fields) {
        fields("spacing", spacing)("deltaAngle", deltaAngle)("startY", startY);
    }

    /// From one ring to the next, in world axes.
    Vec2 spacing;
    /// From one ring to the next. A negative one spreads the fan; a positive one crosses its sides.
    float deltaAngle = 0;
    /// The height of the middle above the gun.
    float startY = 0.5f;
};

/// Fires a symmetric fan or row, all at once.
class BaseGunBulletArranged : public BulletGun {
protected:
    void InitData(const GunBulletData* newData, const FanLayout& newLayout,
                  std::optional<LayerMask> targetLayer = {});

    /// Without sideways spacing an even number gets a centre bullet on top.
    void ShootBasicBullets(int number, const BulletCallbacks& callbacks, float baseAngle = 0);
    /// One bullet of the fan, whose `angle` counts from the gun's own.
    virtual void Shoot(Vec2 position, float angle, const BulletCallbacks& callbacks);
    /// The depth of the fan's bullets.
    float ShotZ() const { return node->Z() + 0.1f; }

private:
    FanLayout layout;
};
