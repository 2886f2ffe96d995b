#pragma once

#include "app/pool/pooling_manager.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_spaceship.h"
#include "engine/scene/scenes.h"
#include "play/projectiles/bullet.h"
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
#include "support/scene_test.h"

/// An unarmed ship at (0, -5) in the real Play scene, whose waves never come.
class ShipTest : public SceneTest {
protected:
    ShipTest() {
        DataSavePlay::StageTarget.Set(8);
        DataSaveEquipments::Datas();
        GameSetup::SetNewGameCampaign(2, 0, 0);
    }

    void Fly(int fuselage = 0, int rank = 0) {
        DataSaveSpaceship::SetUnlocked(fuselage, true);
        DataSaveSpaceship::SetRank(fuselage, rank);
        DataSaveEquipments::IdSpaceship.Set(0, fuselage);
        Scenes::LoadNow("Play");
        InstructionGate::IsThroughInstruction = false;
        RunSeconds(1.2f);

        ship = Scenes::Find<PlayerController>();
        health = ship->playerHealth;
        ship->playerAttack->Init({}, {}, {});
        Events::Post(EventID::GameStartedEvent);
        RunFrames();
    }

    void Hit(float damage) { health->TakeDamage({damage}, false); }
    Vec2 Place() const { return ship->parentSpaceship->Position(); }

    static Ref<BaseHealth> Target(int poolId, float hp, Vec2 place) {
        const Ref<Node> node = Build(fmt::format(
            "{{layer: Enemy, tag: Enemy, at: [{}, {}], ObjectPool: {}, BaseHealth: {{startHp: {}}},"
            " ObjectCollider: {{}}, CircleCollider: {{radius: 0.7}}}}",
            place.x, place.y, poolId, hp));
        node->Get<BaseHealth>()->Initialize();
        return node->Get<BaseHealth>();
    }

    static Ref<Node> StillBullet(Vec2 place) { return FireBullet(81001, place, {.lifetime = 99}); }

    static int CountShown(int poolId) {
        return std::ranges::count(Scenes::FindAll<ObjectPool>(), poolId,
                                  [](const auto& pooled) { return pooled->GetID(); });
    }

    void Collect(int pickupId) {
        const Ref<Node> item = PoolingManager::GetObject(pickupId, Place());
        Events::Post(EventID::CollectItems, item);
        PoolingManager::PoolObject(item);
    }

    Ref<PlayerController> ship;
    Ref<PlayerHealth> health;
};
