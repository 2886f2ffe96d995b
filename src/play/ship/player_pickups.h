#pragma once

#include "engine/behaviour.h"

class PlayerController;

/// Turns the pickups and supplies that reach the ship into their effects.
class PlayerPickups : public Component {
public:
    void Describe(Fields& fields) override { fields("ship", ship); }
    void Wake() override;

    void OnCollectItems(const Ref<Node>& item);
    void CollectSupply(int id, int lv);

private:
    void ApplyPickup(int id, const Ref<Node>& item);
    void CollectCoin(float factor);
    void PlaySoundCoins();
    void CollectCrate(const Ref<Node>& crate);
    void AddCannonRound();
    void DropItem(int poolId, bool onShip);

    Ref<PlayerController> ship;

    /// The stage that sets a coin's worth.
    int coinStage = 0;
    float timeToPlaySoundCoins = -1;
};
