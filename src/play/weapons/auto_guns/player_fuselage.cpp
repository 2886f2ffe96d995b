#include "play/weapons/auto_guns/player_fuselage.h"

#include "engine/render/sprite.h"

void PlayerFuselage::Describe(Fields& fields) {
    fields("dataLaser", dataLaser)("gunParent", gunParent)("progress", progress);
    fields("radius", radius)("timePrepare", timePrepare)("duration", duration);
}

void PlayerFuselage::Init(int index) {
    mode = index;
    ShowCharge(false);
    if (mode >= firingMode && dataLaser && dataLaser->gunType) MountGun();
}

void PlayerFuselage::MountGun() {
    guns = dataLaser->gunType->CloneInactive(gunParent);
    if (const auto gun = guns->Get<IInitDataPath>()) {
        gun->InitData(dataLaser->data, dataLaser->turnCount, dataLaser->turnRate, false);
    }
    guns->SetLocalPosition({});
    guns->SetActive(true);
}

void PlayerFuselage::OnHolding(bool holding) {
    if (mode < firingMode) return;
    isHolding = holding;
    Prepare();
}

void PlayerFuselage::Update() {
    if (!isHolding) return;
    if (isLocked) return OnHolding(false);
    if (Distance(gunParent->Position(), holdPoint) > radius) return Prepare();

    const float charged = Time::Now() - timeToCharge;
    if (charged >= duration) {
        Prepare();
        Active();
    } else if (charged >= 0) {
        ShowCharge(true);
        progress->material.fill = charged / duration;
    }
}

void PlayerFuselage::Prepare() {
    ShowCharge(false);
    timeToCharge = Time::Now() + timePrepare;
    holdPoint = gunParent->Position();
}

void PlayerFuselage::ShowCharge(bool shown) { progress->node->Parent()->SetActive(shown); }

void PlayerFuselage::Active() {
    if (mode == firingMode) StartAttack();
}

void PlayerFuselage::StartAttack() {
    for (const auto& gun : Guns()) gun->StartAttack(0);
}

void PlayerFuselage::StopAttack() {
    for (const auto& gun : Guns()) gun->StopAttack();
}

std::vector<Ref<IAttack>> PlayerFuselage::Guns() const {
    return guns ? guns->GetAll<IAttack>() : std::vector<Ref<IAttack>>{};
}

REGISTER_ASSET(GunData);
REGISTER_COMPONENT(PlayerFuselage);
