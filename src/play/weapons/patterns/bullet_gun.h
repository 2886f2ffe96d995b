#pragma once

#include "play/projectiles/bullet.h"
#include "play/weapons/data/weapon_data.h"

/// What a weapon wants to hear of its bullets. `Bind` them: bullets outlive their gun.
struct BulletCallbacks {
    BulletCallback onCollided{};
    /// A flight has ended without a hit.
    BulletCallback onDestroyed{};
};

/// Base of the firing patterns. A pattern decides where the bullets of one shot start and which
/// way they point; the weapon derived from it decides when to fire and what a hit does.
class BulletGun : public Component {
public:
    /// Fades the bullets, for ghosts and drones.
    float spawnBulletAlpha = 1;

protected:
    /// The bullets hit the data's own layers, unless others are given. Without data nothing fires.
    void InitData(const GunBulletData* newData, std::optional<LayerMask> targetLayer = {});

    /// The data's flight, to change before a `Launch`.
    Shot MakeShot(float angle, const BulletCallbacks& callbacks) const;
    /// Fires one faded bullet. Empty for `noBullet`, and for an id that is no bullet's.
    Ref<Node> Launch(int id, Vec2 position, float z, const Shot& shot) const;
    /// The same for a copy that is already placed.
    Ref<Node> Launch(const Ref<Node>& copy, const Shot& shot) const;
    /// The pool id of that entry of the data's `bullets`, or `noBullet`.
    int BulletIdAt(int index) const;

    static constexpr int noBullet = -1;
    const GunBulletData* data = nullptr;
    /// Of the first template.
    int idBullet = noBullet;

private:
    LayerMask m_targetLayer;
};

namespace BulletAlphaUtils {

/// Fades all that the bullet shows, until the next call for this pooled copy.
void Apply(const Ref<Node>& bullet, float alpha);

}  // namespace BulletAlphaUtils
