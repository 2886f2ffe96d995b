/*
 * Works out how much damage the talents and the laser item deal to one enemy, and looks up a
 * talent's gold price and texts. A damage figure is the larger of a flat minimum and a share of
 * the target's maximum health, which SoftenedForBoss then scales down for bosses. Nothing is
 * stored between calls.
 */
#include "data/balance/run/data_balance_talent.h"

#include "app/language/language_manager.h"
#include "data/balance/lookup.h"
#include "data/balance/run/data_balance_enemies.h"
#include "engine/core/format.h"

namespace DataBalanceTalent {

namespace {

using language::LanguageManager::GetText;

constexpr int allPrices[] = {50, 50, 50, 900, 50, 50};

constexpr float MinDamage = 45000;
constexpr float DamageRocketPercent = 0.2f;
constexpr float MinBombDamage = 135000;
constexpr float DamageBombPercent = 0.6f;
constexpr float MinShieldDamage = 40000;
constexpr float DamageShieldPercent = 0.015f;
constexpr float minLaserDamage = 1280;
constexpr float damageLaserPercent = 0.05f;

float SoftenedForBoss(int enemyId, float damage, float bossShare) {
    return IsBossId(enemyId) ? damage * bossShare : damage;
}

}  // namespace

int GetGoldCollectPricePerPoint(int talentId) { return ClampedAt(allPrices, talentId); }

float GetRocketDamage(int enemyId, float maxHealth) {
    // The boss share applies to the minimum too: a boss with 100000 health takes 45000 * 0.032 =
    // 1440, an ordinary enemy 45000.
    return SoftenedForBoss(enemyId, std::max(MinDamage, DamageRocketPercent * maxHealth), 0.032f);
}

float GetBombAttackDamage(int enemyId, float maxHealth) {
    return SoftenedForBoss(enemyId, std::max(MinBombDamage, DamageBombPercent * maxHealth), 0.18f);
}

float GetShieldAttackDamage(int enemyId, float maxHealth) {
    // Bosses get no minimum, so with 1000000 health they take 15000 * 0.03 = 450.
    const float least = IsBossId(enemyId) ? 0 : MinShieldDamage;
    return SoftenedForBoss(enemyId, std::max(least, DamageShieldPercent * maxHealth), 0.03f);
}

float DamageItemLaser(int enemyId, float maxHealth) {
    return SoftenedForBoss(enemyId, std::max(minLaserDamage, damageLaserPercent * maxHealth),
                           0.05f);
}

std::string GetTalentName(int talentId) { return GetText(Format("txt_talent_name_{0}", talentId)); }

std::string GetTalentInfo(int talentId) { return GetText(Format("txt_talent_info_{0}", talentId)); }

}  // namespace DataBalanceTalent
