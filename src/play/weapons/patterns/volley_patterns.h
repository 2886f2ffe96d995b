#pragma once

#include "play/weapons/patterns/bullet_gun.h"

// Patterns whose bullets leave one after another. Volleys may overlap; hiding the gun ends them.

/// Spreads single shots from one barrel evenly over the data's `shotRate`.
class BaseAutoGunBullet : public BulletGun {
public:
    void Describe(Fields& fields) override { fields("angleRange", angleRange)("offsetY", offsetY); }

protected:
    void Shoot(const Ref<Node>& barrel, int number, const BulletCallbacks& callbacks);
    /// `number` salvos of `multiple` bullets, `rate` seconds apart.
    Routine IEBShoot(Ref<Node> barrel, int number, float rate, int multiple,
                     BulletCallbacks callbacks);

    virtual float GetShootAngle(const Node& barrel, Vec2 spawnPosition);
    virtual Ref<Node> GetShootTarget() { return {}; }

    /// The random spread to either side.
    float angleRange = 6;
    /// How far above the barrel bullets start.
    float offsetY = 0.5f;
};

/// Fires steps that open into a V: the first barrel's to the left, the others' to the right.
class BaseGunBulletRadiant : public BulletGun {
public:
    void Describe(Fields& fields) override { fields("stepAngle", stepAngle); }

protected:
    void Shoot(const std::vector<Ref<Node>>& barrels, int number, const BulletCallbacks& callbacks);

private:
    Routine IEBShoot(std::vector<Ref<Node>> barrels, int number, BulletCallbacks callbacks);
    void PlayShotSound();

    float stepAngle = 4;
    float timeToPlaySound = 0;
};
