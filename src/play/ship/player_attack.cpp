/*
 * Mounts the guns and cannons of both sides under one parent, and keeps one side firing by
 * stopping the other before it starts. The active side, the stopped flag and the power level live
 * here, so a rebuild, a resume or a timer's end can restore the right fire. Weapons are reached
 * through optional interfaces, and an empty side or a weapon without the interface is skipped.
 * Mounting has to come before levels and super state are passed on, since these go to the weapons
 * that are mounted at that moment.
 */
#include "play/ship/player_attack.h"

#include "engine/render/effects/particle_system.h"
#include "play/weapons/ghosts/main_gun_ghost_caller.h"

namespace {

template <class Interface>
Ref<Interface> AnswerOf(const Ref<Node>& weapon) {
    return weapon ? weapon->Get<Interface>() : nullptr;
}

void StartWeapon(const Ref<Node>& weapon, int level) {
    if (const auto attack = AnswerOf<IAttack>(weapon)) attack->StartAttack(level);
}

void StopWeapon(const Ref<Node>& weapon) {
    if (const auto attack = AnswerOf<IAttack>(weapon)) attack->StopAttack();
}

}  // namespace

void PlayerAttack::Describe(Fields& fields) { fields("gunParent", gunParent)("fxSuper", fxSuper); }

void PlayerAttack::Init(const WeaponPair& mainGuns, const WeaponPair& cannonPair,
                        GunSetupData setup) {
    setup = WithFireGate(std::move(setup));
    allCannonRanks = cannonPair.ranks;
    MountMainGuns(mainGuns, setup);
    Mount(cannons, cannonPair, setup);
}

// The cannons stay mounted, but resuming restarts the active one along with the new gun, and
// clears the stopped flag.
void PlayerAttack::Init(const WeaponPair& mainGuns, GunSetupData setup) {
    MountMainGuns(mainGuns, WithFireGate(std::move(setup)));
    ResumeAttack();
}

void PlayerAttack::MountMainGuns(const WeaponPair& mainGuns, const GunSetupData& setup) {
    allMainGunRanks = mainGuns.ranks;
    Mount(guns, mainGuns, setup);
    if (const auto ghosts = node->Get<MainGunGhostCaller>()) ghosts->Init(this, mainGuns, setup);
}

GunSetupData PlayerAttack::WithFireGate(GunSetupData setup) {
    // The flag is read at each call, so changing it gates weapons that are already mounted, and
    // the ghosts given the same setup.
    setup.isCanAttack = [self = Ref(this)] { return self->isMainGunCanAttack; };
    return setup;
}

void PlayerAttack::Mount(Sides& weapons, const WeaponPair& pair, const GunSetupData& setup) {
    for (size_t side = 0; side < weapons.size(); ++side) {
        Unmount(weapons[side]);
        weapons[side] = MountWeapon(pair.templates[side], gunParent, setup);
    }
}

// Both guns get the new level, so the silent side is up to date before a switch. With level 3 and
// ranks 1 and 2 they run at 4 and 5. Cannons are left out, because their level is their rank
// alone.
void PlayerAttack::PowerUp(int powerLevel) {
    lv = powerLevel;
    for (int side = 0; side < std::ssize(guns); ++side) {
        if (const auto attack = AnswerOf<IAttack>(guns[side])) {
            attack->UpdateLevel(GetGunLevelWithRank(side));
        }
        PassOnPower(guns[side]);
    }
}

void PlayerAttack::PassOnPower(const Ref<Node>& gun) const {
    if (const auto powered = AnswerOf<IPowerUpLevel>(gun)) powered->SetPowerUpLevel(lv);
}

void PlayerAttack::PassOnSuper() const {
    for (const auto& gun : guns) {
        if (const auto super = AnswerOf<IGunSuper>(gun)) super->SetSuper(isSuperPowerUp);
    }
}

void PlayerAttack::OnSuperPowerUp(bool active) {
    active ? fxSuper->Play() : fxSuper->Stop();
    isSuperPowerUp = active;
    // A dead, jammed or victorious ship must not take up fire because a timer ran out.
    isStopped ? PassOnSuper() : UpdateGunStatus(isRightType);
}

void PlayerAttack::TransformTypes(bool isRight) {
    if (isLocked) return;
    UpdateGunStatus(isRight);
    UpdateCannonStatus(isRight);
    if (const auto ghosts = node->Get<MainGunGhostCaller>()) ghosts->OnFireModeSwitch(isRight);
}

// Both guns get the super state, but only the starting one gets the power level, which is passed
// without the rank. Clearing the stopped flag here means that any call counts as taking up fire
// again.
void PlayerAttack::UpdateGunStatus(bool isRight) {
    isRightType = isRight;
    isStopped = false;
    const int side = SideIndex(isRight);
    StopWeapon(guns[SideIndex(!isRight)]);
    StartWeapon(guns[side], GetGunLevelWithRank(side));
    PassOnPower(guns[side]);
    PassOnSuper();
}

void PlayerAttack::UpdateCannonStatus(bool isRight) {
    const int side = SideIndex(isRight);
    StopWeapon(cannons[SideIndex(!isRight)]);
    StartWeapon(cannons[side], allCannonRanks[side]);
}

// Works even while the side is locked, as it keeps the current side.
void PlayerAttack::ResumeAttack() {
    UpdateGunStatus(isRightType);
    UpdateCannonStatus(isRightType);
}

void PlayerAttack::StopAttack() {
    isStopped = true;
    std::ranges::for_each(guns, StopWeapon);
    StopCannonsOnly();
}

// Leaves the stopped flag alone, so the main guns carry on.
void PlayerAttack::StopCannonsOnly() { std::ranges::for_each(cannons, StopWeapon); }

// Start and stop come in the same call, and the active side is neither checked nor changed.
void PlayerAttack::PulseCannon(bool isRight) {
    const int side = SideIndex(isRight);
    StartWeapon(cannons[side], allCannonRanks[side]);
    StopWeapon(cannons[side]);
}

float PlayerAttack::GetActiveCannonBulletSpeed(bool isRight) const {
    const auto cannon = AnswerOf<IGunBulletSpeed>(cannons[SideIndex(isRight)]);
    return cannon ? cannon->BulletSpeed() : 0;
}

REGISTER_COMPONENT(PlayerAttack);
