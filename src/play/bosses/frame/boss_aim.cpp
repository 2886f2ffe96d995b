/*
 * Finds the point for aimed shots; `lead` is ignored when there is no ship.
 */
#include "play/bosses/frame/boss_aim.h"

#include "play/run/game_manager.h"

Vec2 Enemy::AimPoint(Vec2 lead) {
    constexpr Vec2 usualShipPoint{0, -6};
    const Ref<Node> ship = GameManager::Player();
    return ship ? ship->Position() + lead : usualShipPoint;
}
