#pragma once

#include <string>

/// Talents are the powers taken into a run: 0 rockets, 1 bomb, 2 stun, 3 shield, 4 invisibility.
namespace DataBalanceTalent {

inline constexpr int NumberTalent = 5;

inline constexpr int RocketCount = 10;
inline constexpr float BombLifeTime = 10;
inline constexpr float BombRadiusStartCheck = 2.3f;
inline constexpr float BombRadiusAttack = 6.9f;
inline constexpr float StunRadius = 10;
inline constexpr float StunTime = 6.8f;
inline constexpr float DurationShield = 4;
inline constexpr float InvisibleScale = 0.5f;
inline constexpr float InvisibleTime = 8.6f;

/// The gold to collect in a run for one more use of the talent.
int GetGoldCollectPricePerPoint(int talentId);

// The damage of one hit, which grows with the target's maximum health.
float GetRocketDamage(int enemyId, float maxHealth);
float GetBombAttackDamage(int enemyId, float maxHealth);
float GetShieldAttackDamage(int enemyId, float maxHealth);
float DamageItemLaser(int enemyId, float maxHealth);

std::string GetTalentName(int talentId);
std::string GetTalentInfo(int talentId);

}  // namespace DataBalanceTalent
