/*
 * Turns a bullet count and a fan layout into positions and angles: a bullet in the middle where
 * one belongs, then mirrored pairs outwards. Each bullet goes through the virtual Shoot, so a
 * subclass can change how it is fired.
 */
#include "play/weapons/patterns/base_gun_bullet_arranged.h"

void BaseGunBulletArranged::InitData(const GunBulletData* newData, const FanLayout& newLayout,
                                     std::optional<LayerMask> targetLayer) {
    BulletGun::InitData(newData, targetLayer);
    layout = newLayout;
}

void BaseGunBulletArranged::ShootBasicBullets(int number, const BulletCallbacks& callbacks,
                                              float baseAngle) {
    if (idBullet == noBullet) return;
    const Vec2 middle = node->Position() + Vec2{0, layout.startY};
    const bool isEven = number % 2 == 0;
    const bool hasCentre = !isEven || layout.spacing.x == 0;
    if (hasCentre) Shoot(middle, baseAngle, callbacks);

    const int firstRing = hasCentre ? 1 : 0;
    for (int ring = firstRing; ring < firstRing + number / 2; ++ring) {
        // With sideways spacing, an even count shifts its pairs by half a step to keep the gaps
        // equal: 4 bullets sit 0.5 and 1.5 steps to each side, 5 sit at 0, 1 and 2.
        const float steps = ring + (isEven ? 0.5f : 0);
        for (const float side : {-1.f, 1.f}) {
            const Vec2 offset{side * layout.spacing.x * steps, layout.spacing.y * ring};
            Shoot(middle + offset, baseAngle + side * layout.deltaAngle * steps, callbacks);
        }
    }
}

void BaseGunBulletArranged::Shoot(Vec2 position, float angle, const BulletCallbacks& callbacks) {
    Launch(idBullet, position, ShotZ(), MakeShot(Repeat(node->Angle() + angle, 360), callbacks));
}
