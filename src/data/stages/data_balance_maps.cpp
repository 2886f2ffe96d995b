#include "data/stages/data_balance_maps.h"

#include <cmath>

#include "play/run/game_setup.h"

namespace DataBalanceMaps {

namespace {

constexpr int slowZoneStages = 10;
constexpr float slowZoneMoveSpeed = 0.64f;
constexpr float slowZoneBulletSpeed = 0.9f;

}  // namespace

bool IsInSlowZone() {
    return GameSetup::GameMode == GameMode::Campaign &&
           GameCampaignSetup::StageIndex < slowZoneStages;
}

float GetEnemyMoveSpeedMultiple() { return IsInSlowZone() ? slowZoneMoveSpeed : 1; }

float GetEnemyBulletSpeedMultiple() { return IsInSlowZone() ? slowZoneBulletSpeed : 1; }

float GetSlowZoneGunScale() { return std::sqrt(GetEnemyMoveSpeedMultiple()); }

}  // namespace DataBalanceMaps
