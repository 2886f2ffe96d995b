/*
 * Turns holding still into shots. `OnHolding` starts a cycle that `Update` then drives by two
 * deadlines: a wait up to `timeToCharge`, then a charge up to `timeToActive`. Drifting too far
 * sends the cycle back to the wait, and a full charge fires and begins the next wait. The gun
 * comes from `Init`, and without one starting and stopping do nothing.
 */
#include "play/weapons/auto_guns/player_fuselage.h"

#include "engine/render/sprite.h"

void PlayerFuselage::Describe(Fields& fields) {
    fields("radius", radius)("progress", progress)("duration", duration);
    fields("timePrepare", timePrepare)("dataLaser", dataLaser)("gunParent", gunParent);
    fields("Init", static_cast<void (PlayerFuselage::*)(int)>(&PlayerFuselage::Init));
    fields("OnHolding", &PlayerFuselage::OnHolding)("Active", &PlayerFuselage::Active);
    fields("StartAttack", &PlayerFuselage::StartAttack)("StopAttack", &PlayerFuselage::StopAttack);
}

void PlayerFuselage::Init(int index) {
    Index = index;
    ShowCharge(false);
    if (Index >= firingMode) Init();
}

void PlayerFuselage::Init() {
    if (!dataLaser || !dataLaser->gunType) return;
    // Cloned inactive, so that the gun has its data and its place before it is switched on.
    guns = dataLaser->gunType->CloneInactive(gunParent);
    if (const auto gun = guns->Get<IInitDataPath>()) {
        gun->InitData(dataLaser->data, dataLaser->turnCount, dataLaser->turnRate, false);
    }
    guns->SetLocalPosition({});
    guns->SetActive(true);
}

void PlayerFuselage::OnHolding(bool holding) {
    if (Index < firingMode) return;
    ShowCharge(false);
    isHolding = holding;
    isCharging = false;
    if (isHolding) Prepare();
}

void PlayerFuselage::Update() {
    if (!isHolding) return;
    if (isLocked) {
        // Clearing `isLocked` later does not resume the cycle; that takes another
        // `OnHolding(true)`.
        isHolding = false;
        return ShowCharge(false);
    }
    // `holdPoint` stays put during a cycle, so slow drift adds up until it passes `radius`.
    if (Distance(gunParent->Position(), holdPoint) > radius) {
        StopCharging();
        return Prepare();
    }
    if (!isCharging && Time::Now() >= timeToCharge) StartCharging();
    if (!isCharging) return;

    const float remaining = timeToActive - Time::Now();
    if (remaining > 0) {
        // With a `duration` of 2 and 0.5 seconds remaining, the fill is 1 - 0.25 = 0.75.
        progress->material.fill = 1 - std::min(remaining / duration, 1.0f);
        return;
    }
    StopCharging();
    // The next wait starts at once, so a ship that stays still fires about every 3 seconds with
    // the default times.
    Prepare();
    Active();
}

void PlayerFuselage::Prepare() {
    timeToCharge = Time::Now() + timePrepare;
    holdPoint = gunParent->Position();
}

void PlayerFuselage::StartCharging() {
    isCharging = true;
    timeToActive = Time::Now() + duration;
    progress->material.fill = 0;
    ShowCharge(true);
}

void PlayerFuselage::StopCharging() {
    isCharging = false;
    ShowCharge(false);
}

void PlayerFuselage::ShowCharge(bool shown) { progress->node->Parent()->SetActive(shown); }

void PlayerFuselage::Active() {
    if (Index == firingMode) StartAttack();
}

void PlayerFuselage::StartAttack() {
    if (!guns) return;
    for (const auto& gun : guns->GetAll<IAttack>()) gun->StartAttack(0);
}

void PlayerFuselage::StopAttack() {
    if (!guns) return;
    for (const auto& gun : guns->GetAll<IAttack>()) gun->StopAttack();
}

REGISTER_COMPONENT(PlayerFuselage);
