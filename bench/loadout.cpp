// The game logic of a real run with the loadout that puts the most shots in the air. Its 99th
// percentile should stay under a quarter of a frame.

#include <ctime>

#include <benchmark/benchmark.h>

#include "app/pool/pooling_manager.h"
#include "app/startup.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "play/run/enemies/enemy_controller.h"
#include "play/run/game_session_tracker.h"
#include "play/run/game_setup.h"
#include "play/ship/player_attack.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "play/ship/player_item_timer.h"

namespace {

constexpr int stage = 8;
constexpr int frames = 60 * Time::framesPerSecond;
constexpr int framesPerPickup = 5 * Time::framesPerSecond;

Ref<PlayerController> BeginRun() {
    const std::vector<int> side{1003, 2005, 3001};
    DataSaveEquipments::CheckInit();
    for (const int id : side) {
        Equipment item = *DataSaveEquipments::FindDefault(id);
        item.rank = 4;
        DataSaveEquipments::SaveEquipmentData(item);
    }
    DataSaveEquipments::Save(0, 0, side, side);
    DataSavePlay::StageTarget.Set(stage);
    GameSetup::SetNewGameCampaign(stage, 0, 0);
    Scenes::LoadNow("Play");
    while (!GameSessionTracker::InCombat()) Game::RunFrame();
    return Scenes::FindAll<PlayerController>().at(0);
}

/// Keeps the supplies running, and both sides alive so that the field stays full.
void Sustain(PlayerController& ship, int frame) {
    constexpr float nearlyHarmless = -0.999f;
    ship.addDmgMainGunBySupply = ship.addDmgCannonBySupply = nearlyHarmless;
    ship.addDmgDroneBySupply = nearlyHarmless;
    ship.playerAttack->cannonsMultipleShot = 3;
    ship.playerHealth->SetCurrentHealth(ship.playerHealth->startHp);
    Time::SetScale(1);
    if (frame % framesPerPickup != 0) return;
    ship.itemTimer->OnGetItemSuperPowerUp({});
    ship.itemTimer->OnGetItemX2Drone({});
}

/// Processor time, which other programs on the machine disturb less than the wall clock.
double Milliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void HeaviestLoadout(benchmark::State& state) {
    Log::SetFilter(LogLevel::Error);
    const Ref<PlayerController> ship = BeginRun();
    std::vector<double> times;
    size_t mostObjects = 0;
    size_t mostEnemies = 0;
    for (auto _ : state) {
        Sustain(*ship, static_cast<int>(times.size()));
        const double start = Milliseconds();
        Game::RunFrame();
        times.push_back(Milliseconds() - start);
        mostObjects = std::max(mostObjects, Scenes::FindAll<ObjectPool>().size());
        mostEnemies = std::max(mostEnemies, Scenes::FindAll<Enemy::EnemyController>().size());
        state.SetIterationTime(times.back() / 1000);
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
    state.counters["objects"] = static_cast<double>(mostObjects);
    state.counters["enemies"] = static_cast<double>(mostEnemies);
}

BENCHMARK(HeaviestLoadout)->Iterations(frames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
