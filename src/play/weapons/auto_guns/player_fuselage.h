#pragma once

#include "engine/behaviour.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/weapon_interfaces.h"

class Sprite;

/// A gun that charges while the ship is held still, and fires when the charge is full. Whatever
/// mounts it calls `Init` and `OnHolding`.
class PlayerFuselage final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// From mode 2 up there is a gun, and only in mode 2 does a full charge fire it.
    void Init(int index);
    /// Mounts the gun of `dataLaser`.
    void Init();
    void OnHolding(bool holding);
    void StartAttack();
    void StopAttack();
    /// Fires, in the mode that does.
    void Active();

    const Ref<Node>& Gun() const { return guns; }

    /// Set to end the holding.
    bool isLocked = false;

private:
    static constexpr int firingMode = 2;

    /// Begins the wait for a charge anew, from where the mount is now.
    void Prepare();
    void StopCharging();
    void StartCharging();
    void ShowCharge(bool shown);

    int Index = 0;
    /// How far the mount may drift and still count as held still.
    float radius = 0.5f;
    /// The fill of the charge bar; its parent is the bar.
    Ref<Sprite> progress;
    /// Seconds a charge takes.
    float duration = 2;
    bool isHolding = false;
    float timeToActive = 0;
    Vec2 holdPoint;
    /// Seconds of holding still before a charge starts.
    float timePrepare = 1;
    float timeToCharge = 0;
    bool isCharging = false;
    const GunData* dataLaser = nullptr;
    Ref<Node> gunParent;
    Ref<Node> guns;
};
