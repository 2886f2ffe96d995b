#pragma once

#include <map>

#include "play/ship/item_timer.h"

class BaseHealth;

/// The pickups that last or heal, and the column of cells that shows them. Each call takes the
/// place where the item was picked up, from which its icon flies to its cell.
class PlayerItemTimer : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    // Picked up again, these three last one duration longer.
    void OnGetItemSuperPowerUp(Vec2 position) { Extend(superPowerUp, position); }
    void OnGetItemSuperPowerUpDrone(Vec2 position) { Extend(superPowerUpDrone, position); }
    void OnGetItemX2Drone(Vec2 position) { Extend(x2Drone, position); }

    void OnGetItemHealHP(Vec2 position);
    void OnGetItemFullHp(Vec2 position);
    void OnGetLootBox(Vec2 position);

    /// Made when first asked for.
    Ref<ItemTimer> GetItemTimer(TypeItem type);

    // True at the start of the effect and false at its end.
    Signal<bool> onSuperPowerUp;
    Signal<bool> onSuperPowerUpDrone;
    Signal<bool> onX2Drone;

private:
    struct Countdown {
        TypeItem type;
        float duration;
        Signal<bool>* onSwitched = nullptr;
        float timeLeft = 0;
    };

    void Extend(Countdown& effect, Vec2 position);
    void CountDown(Countdown& effect);
    Routine MoveItem(int poolId, Vec2 start, Ref<ItemTimer> cell);
    Routine IEHealSpark(Vec2 start);

    Ref<BaseHealth> health;
    /// Switched off, in the column that its copies join.
    Ref<ItemTimer> cellPattern;
    Ref<Node> hpBarPoint;
    Call fxHeal;

    Countdown superPowerUp{TypeItem::SuperPowerUp, 6, &onSuperPowerUp};
    Countdown superPowerUpDrone{TypeItem::SuperPowerUpDrone, 6, &onSuperPowerUpDrone};
    Countdown x2Drone{TypeItem::X2Drone, 16, &onX2Drone};
    Countdown heal{TypeItem::Heal, 3};
    std::map<TypeItem, Ref<ItemTimer>> listTimers;
};
