#pragma once

#include <array>
#include <functional>

#include "app/pool/object_pool.h"
#include "play/run/items/supply_book.h"

struct BurstData;
struct SpriteFrame;

/// Decides what enemies drop: coins always, and a pickup or a supply crate when one is due.
class ItemManager final : public Component, public SupplyBook {
public:
    /// Empty outside the Play scene.
    static Ref<ItemManager> Instance();
    static const SpriteFrame* SupplyIcon(int supplyId);
    /// The tile behind a supply's icon, by its level from 1.
    static const SpriteFrame* SupplyBackground(int level);

    void Wake() override;
    void Start() override { OpenSupplies(); }
    void Update() override;

    /// Counts the time to the first pickup of each kind from now.
    void ResetTime();
    /// The ship has taken a pickup of any kind.
    void CollectItem(const Ref<Node>& item);
    /// The ship has taken this crate's supply.
    void CollectItemSupplies(const Ref<Node>& item);
    /// From now on every pickup flies to the ship.
    void CollectAll() { isCollectingAll = true; }
    bool IsCollectingAll() const { return isCollectingAll; }
    /// What pickups fly to: the ship, while it is alive.
    Ref<Node> Collector() const { return collector; }

    bool isHasDrone = false;
    bool isHasCannon = false;
    /// The next drop is a crate that heals.
    bool isForceHp = false;
    /// The next heal is a full one.
    bool isHealFull = false;
    std::function<void(const Ref<Node>& crate)> onBurstSupply;

private:
    /// A pickup that comes by the clock, and the game time at which it next may.
    struct Timed {
        int poolId;
        int supplyId;
        float (*interval)();
        float dueAt = 0;
    };

    /// A crate or a single supply that is still in the field.
    struct Offer {
        PoolTicket pickup;
        int supplyId;
        bool isCrate;
    };

    void OnBurst(const BurstData& burst);
    void OnEnemyDie(const Ref<Node>& enemy);
    bool TryDropTimed(Vec2 place, float overdue);
    bool TryDropCrate(Vec2 place);
    void MaybeDropSingleSupply(Vec2 place);
    void DropCrate(const std::vector<int>& supplyIds, Vec2 place);
    /// The ship has a use for it, and none is in the field.
    bool IsWanted(int supplyId) const;

    static constexpr size_t singleKinds = 6;

    std::vector<Timed> timed;
    std::array<float, singleKinds> singleDueAt{};
    float crateDueAt = 0;
    int suppliesShown = 0;
    std::vector<Offer> offers;
    Ref<Node> collector;
    bool hasStarted = false;
    bool isCollectingAll = false;
};
