#pragma once

#include "engine/behaviour.h"

/// Only `Enemy` bullets are slowed in the slow zone and erased by clearing effects. Bosses fire
/// some as `Ally` to spare them both.
enum class BulletForceType { Enemy, Ally };

using BulletCallback = std::function<void(const Ref<Node>& object, Vec2 position)>;

/// One flight of a bullet: `{.targetLayer = layers, .speed = 6, .lifetime = 8, .angle = 180}`.
struct Shot {
    BulletForceType force = BulletForceType::Enemy;
    /// Only homing and seeking bullets read it.
    Ref<Node> target{};
    LayerMask targetLayer{};
    float speed = 0;
    float lifetime = 0;
    /// A heading: 0 flies up, 90 left, 180 down.
    float angle = 0;
    /// Gets what was hit, and where the bullet was.
    BulletCallback onCollision{};
    /// Gets the bullet itself when its flight ends without a hit.
    BulletCallback onDestroy{};
    /// Passes objects tagged "Shield".
    bool throughShield = false;
};

class IBullet {
public:
    /// Arms the bullet, before or after its activation. It then flies, reports and pools itself.
    virtual void SetBullet(const Shot& shot) = 0;
    /// Ends the flight at once, without any callback.
    virtual void Revoke() = 0;
    virtual BulletForceType GetBulletForce() const = 0;

protected:
    ~IBullet() = default;
};

/// The depth at which bosses and carrier bullets release their shots.
inline constexpr float barrelShotZ = 6;

/// Takes a bullet from the pool, places, activates and arms it. Empty if the id is no bullet's.
Ref<Node> FireBullet(int id, Vec2 position, const Shot& shot, float z = 0);
/// The same for a copy that the caller took from the pool to set something on it first.
Ref<Node> FireBullet(const Ref<Node>& copy, const Shot& shot);

/// One callback that calls both in order; either may be empty.
BulletCallback JoinCallbacks(BulletCallback first, BulletCallback second);

/// Revokes the object if it is a bullet of force `Enemy`, and answers whether it is one.
bool RevokeEnemyBullet(const Node& object);
void RevokeEnemyBulletsWithin(Vec2 center, float radius, LayerMask layers);

inline bool IsShield(const Node& object) { return object.tag == "Shield"; }

/// One attack of a boss, as its template gives it.
struct BulletData {
    void Describe(Fields& fields);

    int id = 0;
    float speed = 0;
    float lifetime = 0;
    std::vector<Ref<Node>> barrels;
    float damage = 0;
};

/// Joined into a bullet's `onCollision`, it tells a formation which of its bullets has hit.
class EventBullet : public Component {
public:
    void OnDestroyed(const Ref<Node>& object, Vec2 position);

    std::function<void(const Ref<Node>& bullet)> destroyCallback;
};
