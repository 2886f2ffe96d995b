/*
 * Raises the ship's power level and lights one pip for each level. A pickup first sends a spark to
 * the HUD; only when it lands does the level rise, the signal go out and the pips get redrawn.
 */
#include "play/ship/player_power_up.h"

#include "app/pool/pooling_manager.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "engine/render/effects/particle_system.h"
#include "play/run/data_collect.h"
#include "play/ship/hud_flight.h"

using DataBalanceSpaceship::MaxPowerPoint;

namespace {

constexpr int sparkId = 90019;

}  // namespace

void PlayerPowerUp::Describe(Fields& fields) {
    fields("powerPoint", powerPoint)("parentPowerPoints", parentPowerPoints);
    fields("psPowerUp", psPowerUp);
}

void PlayerPowerUp::OnGetItemLvUp(Vec2 position) {
    if (powerPoint < MaxPowerPoint) Run(IELevelUp(position));
}

Routine PlayerPowerUp::IELevelUp(Vec2 start) {
    if (const Ref<Node> spark = PoolingManager::Show(sparkId, start)) {
        // Children count from 0, so at level 2 the spark heads for child 2, the third pip. Two
        // sparks launched together share that target, yet each adds a level. If the pool gives no
        // spark, the level rises at once.
        co_await FlyToHud(spark, parentPowerPoints->Child(powerPoint));
        PoolingManager::PoolObject(spark);
    }
    // Several sparks may have been on their way to the last pip.
    if (powerPoint >= MaxPowerPoint) co_return;

    DataCollect::Power = ++powerPoint;
    onPowerUp(powerPoint);
    psPowerUp->Play();
    ShowPips();
}

void PlayerPowerUp::ShowPips() {
    for (int index = 0; const auto& pip : parentPowerPoints->Children()) {
        pip->Child(0)->SetActive(index++ < powerPoint);
    }
}

REGISTER_COMPONENT(PlayerPowerUp);
