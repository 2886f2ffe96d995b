/*
 * Turns each shot of the fan into a saw from the pool. `Shoot` sizes the saw, lists it in
 * `allBullets`, gives it its collision handler and then throws it. Disabling the drone pools the
 * listed saws.
 */
#include "app/pool/pooling_manager.h"
#include "play/projectiles/destroy_border.h"
#include "play/weapons/drones/drone_stun_lock.h"
#include "play/weapons/drones/fan_drone.h"
#include "play/weapons/drones/kunai.h"
#include "play/weapons/live_shots.h"

/// Throws saws up the screen, whichever way it faces. They hurt and stun in every frame of contact.
class Drone8 final : public FanDrone<> {
public:
    void OnDisable() override { allBullets.PoolAll(); }

private:
    static constexpr std::array sawScale{1.f, 1.1f, 1.1f, 1.1f, 1.5f};
    static constexpr std::array lockDuration{0.f, 0.5f, 3.f, 5.f};
    static constexpr float shortestThrow = 2;
    static constexpr float longestThrow = 10;

    void Shoot(Vec2 position, float angle, const BulletCallbacks& callbacks) override {
        const Ref<Node> saw = PoolingManager::Show(idBullet, position, ShotZ());
        if (!saw) return;
        saw->SetLocalScale(ByRank(sawScale));
        allBullets.Add(saw);

        const auto blade = saw->Get<Kunai>();
        blade->layerMask = shotData->targetLayer;
        // Copies `onCollided`, since the saw calls this long after the `callbacks` reference has
        // ended.
        blade->onCollision = [this, onCollided = callbacks.onCollided](const Ref<Node>& object) {
            onCollided(object, object->Position());
            DroneStunLock::TryStun(object, ByRank(lockDuration));
        };
        // Reaches for the top edge within limits: 7 below it the throw is 7 long, 1 below it 2,
        // and 15 below it 10.
        const float distance = Clamp(playField.max.y - position.y, shortestThrow, longestThrow);
        blade->Throw(position + HeadingVector(angle) * distance, node);
    }

    /// No saw outlives the drone.
    LiveShots allBullets;
};

REGISTER_COMPONENT(Drone8);
