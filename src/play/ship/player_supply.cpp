/*
 * Answers a collected supply with the pickup effect and sound, then uses its id to switch a row of
 * level badges or start the dead ray. An id that matches no case gets the effect and sound alone.
 */
#include "play/ship/player_supply.h"

#include "app/audio/audio_manager.h"
#include "data/balance/run/data_balance_items.h"
#include "engine/render/effects/particle_system.h"
#include "play/ship/bullet_zapper.h"

namespace {

void ShowLevel(const Node& badges, int lv) {
    // Levels count from 1 in child order: with three badges, lv 2 shows only the second, and lv 0
    // or 4 shows none.
    for (int level = 1; const auto& badge : badges.Children()) badge->SetActive(level++ == lv);
}

}  // namespace

void PlayerSupply::Describe(Fields& fields) {
    fields("fxCollectSuply", fxCollectSuply)("deadRay", deadRay);
    fields("parentDmgMainGun", parentDmgMainGun)("parentDmgCannon", parentDmgCannon);
    fields("allParentDmgDrone", allParentDmgDrone);
}

void PlayerSupply::CollectSupply(int id, int lv) {
    fxCollectSuply->Play();
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_CollectDroid);
    switch (id) {
        case SupplyId::MainGunDamage: return ShowLevel(*parentDmgMainGun, lv);
        case SupplyId::CannonDamage: return ShowLevel(*parentDmgCannon, lv);
        case SupplyId::DeadRay: return AttackDeadRay(lv);
        case SupplyId::DroneDamage:
            for (const auto& badges : allParentDmgDrone) ShowLevel(*badges, lv);
    }
}

void PlayerSupply::AttackDeadRay(int lv) {
    deadRay->scaleShockwave = DataBalanceItems::GetScaleDeadRayShockwave(lv);
    deadRay->SetEnabled(true);
}

REGISTER_COMPONENT(PlayerSupply);
