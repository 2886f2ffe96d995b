#pragma once

namespace DataBalanceMaps {

// The slow zone is the first stages of the campaign, where enemies and their fire are gentler.
// Outside it every factor is 1.

bool IsInSlowZone();
float GetEnemyMoveSpeedMultiple();
float GetEnemyBulletSpeedMultiple();
/// Slow enemies stay longer within reach, so the guns that aim themselves give up range and damage.
float GetSlowZoneGunScale();

}  // namespace DataBalanceMaps
