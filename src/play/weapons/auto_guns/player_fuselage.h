#pragma once

#include "engine/behaviour.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/weapon_interfaces.h"

class Sprite;

/// A gun to mount, and the numbers to hand it.
class GunData final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("gunType", gunType)("data", data)("turnCount", turnCount)("turnRate", turnRate);
    }

    /// A template with an `IInitDataPath`.
    Ref<Node> gunType;
    const WeaponData* data = nullptr;
    int turnCount = 1;
    float turnRate = 0.2f;
};

/// A gun that charges while the ship is held still, and fires when the charge is full.
class PlayerFuselage final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// From mode 2 up there is a gun, and only in mode 2 does a charge fire it.
    void Init(int index);
    void OnHolding(bool holding);
    void StartAttack();
    void StopAttack();
    /// Fires, in the mode that does.
    void Active();

    /// Ends the holding.
    bool isLocked = false;

private:
    static constexpr int firingMode = 2;

    void MountGun();
    /// Begins the wait for a charge anew, from where the ship is now.
    void Prepare();
    void ShowCharge(bool shown);
    std::vector<Ref<IAttack>> Guns() const;

    /// How far the ship may drift and still count as held still.
    float radius = 0.5f;
    float timePrepare = 1;
    float duration = 2;
    /// The fill of the charge bar, which is its parent.
    Ref<Sprite> progress;
    const GunData* dataLaser = nullptr;
    Ref<Node> gunParent;

    int mode = 0;
    Ref<Node> guns;
    bool isHolding = false;
    Vec2 holdPoint;
    /// The game time at which the charge begins.
    float timeToCharge = 0;
};
