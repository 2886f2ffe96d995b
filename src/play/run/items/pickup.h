#pragma once

#include <vector>

#include "app/pool/object_pool.h"
#include "play/run/object_interfaces.h"

class Sprite;

/// Drifts down the field until the ship comes near, flies to it and posts `CollectItems`.
class Pickup : public SubObject, public IItem {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;

    void BurstOut(Vec2 point) override;
    void CollectTo(const Ref<Node>& target) override { collector = target; }

private:
    void Drift();
    void FlyToCollector();

    float fallSpeed = 2;
    float magnetRange = 1.7f;
    /// What is still to go of the burst.
    Vec2 burstLeft;
    Ref<Node> collector;
    float flySpeed = 0;
};

/// A supply crate.
class ItemSupplies final : public Pickup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// The supplies on offer; it shows them in turn.
    std::vector<int> allItemIds{0};
    /// The one shown now, which is what the ship gets.
    int index = 0;

private:
    Routine IEShowInTurn();

    Ref<Sprite> icon;
};
