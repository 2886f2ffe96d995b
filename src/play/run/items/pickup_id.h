#pragma once

/// The pool ids of what the ship can pick up.
namespace PickupId {
enum : int {
    SmallCoin = 70001,
    BigCoin,
    Overdrive,
    Power,
    SuperPower,
    Heal,
    CannonShot,
    ClearingSwitch,
    FullHeal,
    CarriedDevice,
    DroppedDevice,
    LootBox,
    SupplyCrate,
    MainGunDamage,
    Shockwave,
    RotatingShield,
    DroneDamage,
    DoubleDrones,
    CannonDamage,
};
}
