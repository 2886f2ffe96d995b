/*
 * Brings a ship into the running Play scene without guns, ready to be hit or handed pickups. The
 * constructor writes the saved stage and a default campaign, and Fly then saves the fuselage,
 * loads the scene and posts the start of the game. Since ship and health stay null until Fly has
 * run, Hit, Place and Collect may be used only after it.
 */
#pragma once

#include "app/pool/pooling_manager.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_spaceship.h"
#include "engine/scene/scenes.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_setup.h"
#include "play/run/opening_gates.h"
#include "play/run/run_events.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/player_attack.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "play/ship/player_shield.h"
#include "support/dummy_target.h"

/// An unarmed ship at (0, -5) in the real Play scene, whose waves never come.
class ShipTest : public TargetTest {
protected:
    // Runs before the test body, so a test can still choose another campaign ahead of Fly.
    ShipTest() {
        DataSavePlay::StageTarget.Set(8);
        DataSaveEquipments::Datas();
        GameSetup::SetNewGameCampaign(2, 0, 0);
    }

    void Fly(int fuselage = 0, int rank = 0) {
        // The choice of ship is saved before the scene loads, because the ship is found there
        // ready made.
        DataSaveSpaceship::SetUnlocked(fuselage, true);
        DataSaveSpaceship::SetRank(fuselage, rank);
        DataSaveEquipments::IdSpaceship.Set(0, fuselage);
        Scenes::LoadNow("Play");
        InstructionGate::IsThroughInstruction = false;
        RunSeconds(1.2f);

        ship = Scenes::Find<PlayerController>();
        health = ship->playerHealth;
        // Empty lists take the guns away before the start event, so that no shot of the ship's own
        // disturbs a test.
        ship->playerAttack->Init({}, {}, {});
        Events::Post(EventID::GameStartedEvent);
        RunFrames();
    }

    void Hit(float damage) { health->TakeDamage({damage}, false); }
    Vec2 Place() const { return ship->parentSpaceship->Position(); }

    static int CountShown(int poolId) { return std::ssize(Shown(poolId)); }

    // Skips the item's flight to the ship. The item goes back to the pool only after the event,
    // since the listeners are handed that very node.
    void Collect(int pickupId) {
        const Ref<Node> item = PoolingManager::GetObject(pickupId, Place());
        Events::Post(EventID::CollectItems, item);
        PoolingManager::PoolObject(item);
    }

    Ref<PlayerController> ship;
    Ref<PlayerHealth> health;
};
