#pragma once

#include "play/run/object_collider.h"

class PlayerShield;

/// The ship's hit-box, on its fuselage. It takes in pickups and rams enemies.
class PlayerCollider : public ObjectCollider {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    /// The ship can be hit outside the view too.
    void Update() override {}
    void OnContactEnter(Collider& other) override;

    Ref<PlayerShield> playerShield;
    Signal<const Ref<Node>&> onCollectItems;
    /// With the damage that a ram does to the ship.
    Signal<float> onHitEnemy;

private:
    void ItemCollected(const Ref<Node>& item);
    void Ram(ObjectCollider& enemy);
    float RamDamage(int enemyId, float enemyHealth);

    /// Pool ids of enemies that kill on contact and outlive it.
    std::vector<int> listStaticOneHitEnemies;
};
