/*
 * Sets up the map and the queue of waves for the chosen mode, then plays the queue in a routine.
 * Load must come before StartWaves, since the routine moves the map's progress and reads the
 * queue. IEPlay hands each wave to IEPlayWave, which spawns its members by the wave's clock, and
 * then waits before the next. The list of spawned enemies decides when the field is empty, or thin
 * enough to hurry. An arena run adds a new list whenever the queue runs out.
 */
#include "play/run/waves/game_load_waves.h"

#include "app/audio/audio_manager.h"
#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "app/scenes/scene_prewarm.h"
#include "data/balance/data_balance_play.h"
#include "data/stages/data_balance_maps.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "play/run/data_collect.h"
#include "play/run/enemies/enemy_controller.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/enemies/enemy_movement.h"
#include "play/run/game_setup.h"
#include "play/run/waves/map_movement.h"
#include "play/run/waves/wave.h"

REGISTER_COMPONENT(GameLoadWaves);

namespace {

using DataBalancePlay::stagesPerChapter;
// The next group is called in early once only a few light enemies are left, and those have had
// their moment.
constexpr int stragglers = 4;
// Enemies with this id or a higher one count as heavy; while one is in play, the clock is not
// hurried.
constexpr int firstHeavyId = 31000;
// Counted from the latest spawn of all, so each new enemy starts it again.
constexpr float soloSeconds = 1.3f;
/// Each wave's part of the map's length.
constexpr float waveLength = 20;
constexpr float enemyZ = 7;

// Null for an unset list and for an empty one, so callers need a single test.
const std::vector<int>* CheckedWaves() {
    const auto& list = GameLoadWaves::lisWaveCheck;
    return list && !list->empty() ? list.get() : nullptr;
}

void ApplyTestStage() {
    const int stage = GameLoadWaves::stageIncodeTest;
    if (GameSetup::GameMode == GameMode::Challenge && stage >= 0) {
        // Tools count from 1 and the setup from 0, so 5 becomes level 4. Both 0 and 1 give the
        // first level.
        GameChallengeSetup::level = std::max(stage - 1, 0);
    } else if (GameSetup::GameMode == GameMode::Campaign) {
        // With waves to check and no stage given, the balance stage is used instead. If that is
        // not above 0 either, the stage set up stays.
        const int tested =
            stage <= 0 && CheckedWaves() ? GameLoadWaves::stageBalanceWaveTest : stage;
        if (tested > 0) GameCampaignSetup::StageIndex = tested - 1;
    }
}

std::vector<std::string> WrappedList(const DataBalanceMaps::WaveLists& lists, int index) {
    // An index past the end wraps round: with 5 lists, 7 gives list 2. Negative ones are raised to
    // 0 before the unsigned remainder is taken. There must be at least one list.
    return WaveMeta::NamesOf(lists[std::max(index, 0) % lists.size()]);
}

std::vector<std::string> ArenaList(int index) {
    return WrappedList(DataBalanceMaps::ArenaLists(GameArenaSetup::ArenaRank), index);
}

std::vector<std::string> WavesOfRun() {
    using namespace DataBalanceMaps;
    switch (GameSetup::GameMode) {
        case GameMode::Arena: return ArenaList(GameArenaSetup::ArenaMapIndex);
        case GameMode::Trial: return WaveMeta::NamesOf(TrialWaves());
        case GameMode::Challenge:
            if (CheckedWaves()) return WaveMeta::NamesOf(*CheckedWaves());
            return WrappedList(GameChallengeSetup::challenge == GameChallengeSetup::Rescue
                                   ? LisLisWaveChallengeRescue()
                                   : LisLisWaveChallengeProtect(),
                               GameChallengeSetup::level);
        case GameMode::Campaign: break;
    }
    return GetListWaves(GameCampaignSetup::StageIndex, GameLoadWaves::stageIncodeTest,
                        CheckedWaves());
}

/// A map that does not exist is stood in for by its folder's first, and that by the campaign's.
std::string MapPath(const std::string& folder, int index) {
    std::string path = folder + "/Map-" + std::to_string(index + 1);
    if (Resources::Exists(path)) return path;
    // Calls itself at most once, since the second call has index 0 and falls through to the
    // campaign's first map.
    return index > 0 ? MapPath(folder, 0) : DataResourcePaths::PathMapCampaign + "/Map-1";
}

std::string MapOfRun() {
    using namespace DataResourcePaths;
    switch (GameSetup::GameMode) {
        case GameMode::Arena: return MapPath(PathMapArena, GameArenaSetup::ArenaRank);
        case GameMode::Challenge: return MapPath(PathMapChallenge, GameChallengeSetup::challenge);
        case GameMode::Trial: return MapPath(PathMapCampaign, 0);
        case GameMode::Campaign: break;
    }
    // Whole division, so all stages of a chapter share a map.
    return MapPath(PathMapCampaign, GameCampaignSetup::StageIndex / stagesPerChapter);
}

}  // namespace

void GameLoadWaves::Load() {
    // Must come first: the map and the waves are both chosen from the setup that this may change.
    ApplyTestStage();
    map = Resources::Template(MapOfRun())->Clone(node)->Get<MapMovement>();
    if (GameSetup::GameMode == GameMode::Challenge) {
        const bool isRescue = GameChallengeSetup::challenge == GameChallengeSetup::Rescue;
        Resources::Template(isRescue ? "Challenges/Rescue" : "Challenges/Protect")->Clone(node);
    }
    Enqueue(WavesOfRun());
    // An endless run counts its first list.
    int enemyTotal = 0;
    for (const Wave* wave : queue) {
        enemyTotal += wave->Facts().enemies;
        for (const Wave::Spawn& spawn : wave->Schedule())
            ScenePrewarm::Expect(spawn.spawner->enemy);
    }
    DataCollect::EnemyCount = enemyTotal;
    // Taken from the queue and not from the names, so a wave that failed to load adds no length.
    // Ten waves make 200.
    map->MaxLength = IsEndless() ? std::numeric_limits<float>::max()
                                 : waveLength * static_cast<float>(queue.size());
}

void GameLoadWaves::Enqueue(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (const auto* wave = Resources::Load<Wave>(WaveMeta::PathOf(name))) {
            WaveMeta::Check(name, wave->Facts());
            queue.push_back(wave);
        } else {
            Log::Warning("There is no wave {}", name);
        }
    }
}

void GameLoadWaves::StartWaves() {
    if (!std::exchange(hasStarted, true)) playing = Run(IEPlay());
}

Ref<Node> GameLoadWaves::Map() const { return map ? map->node : nullptr; }
AllClipName GameLoadWaves::Music() const { return map->music; }
bool GameLoadWaves::IsEndless() const { return GameSetup::GameMode == GameMode::Arena; }

int GameLoadWaves::AliveCount() const {
    return static_cast<int>(std::ranges::count_if(
        spawned, [](const auto& enemy) { return enemy && enemy->IsInPlay(); }));
}

Routine GameLoadWaves::IEPlay() {
    // Goes by index because Enqueue may grow the queue inside the loop, which would invalidate
    // iterators.
    for (int index = 0; index < std::ssize(queue); ++index) {
        const Wave& wave = *queue[index];
        current = {index, wave.name, wave.Facts().isBoss};
        onWave(current);
        co_await IEPlayWave(wave);

        // The refill comes before the test for the last wave below, so hasSpawnedAll stays false
        // as long as new waves were added.
        if (IsEndless() && index + 1 == std::ssize(queue)) {
            Enqueue(ArenaList(DataBalanceMaps::GetListMapArenaRandom(GameArenaSetup::ArenaRank)));
        }
        hasSpawnedAll = index + 1 == std::ssize(queue);
        if (current.isBoss || hasSpawnedAll) {
            co_await IEWaitForEmptyField();
        } else {
            // The rest is counted from where the clock stands after the last spawn, and a thin
            // field cuts it short.
            co_await IEWaitUntil(waveClock + wave.rest, true);
        }
        // Sets the exact end of the wave, 40 after the second, in place of the sum of small steps.
        map->Process = waveLength * static_cast<float>(index + 1);
        if (current.isBoss && !hasSpawnedAll) Oru::AudioManager::PlayMusic(Music());
    }
    // Needed for an empty queue, where the loop never runs and the run would otherwise never count
    // as cleared.
    hasSpawnedAll = true;
}

Routine GameLoadWaves::IEPlayWave(const Wave& wave) {
    const std::vector<Wave::Spawn> schedule = wave.Schedule();
    waveClock = 0;
    for (const Wave::Spawn& spawn : schedule) {
        // A boss ignores its written time and waits for an empty field, while the wave's clock
        // stands still. Only members with index 0 may be hurried, so the rest of a group keep
        // their spacing.
        co_await (spawn.spawner->isBoss ? IEWaitForEmptyField()
                                        : IEWaitUntil(spawn.time, spawn.member.index == 0));
        Spawn(*spawn.spawner, spawn.member);
        // One share more than there are spawns: with 9 of them each adds 2, which leaves the last
        // 2 of the wave's 20 for its end.
        map->Process += waveLength / static_cast<float>(schedule.size() + 1);
    }
}

Routine GameLoadWaves::IEWaitUntil(float waveTime, bool mayHurry) {
    // A time already reached costs no frame, so members with equal times come together.
    while (waveClock < waveTime) {
        co_await NextFrame();
        // The clock jumps to the awaited time instead of the wait being dropped. If a group due at
        // 10 is called at 6, its next member, due at 10.3, still comes 0.3 seconds later.
        waveClock = mayHurry && IsFieldThin() ? waveTime : waveClock + Time::Delta();
    }
}

bool GameLoadWaves::IsFieldThin() const {
    const int alive = AliveCount();
    const auto isHeavy = [](const auto& enemy) {
        return enemy && enemy->IsInPlay() && enemy->GetID() >= firstHeavyId;
    };
    // An empty field is thin at once. With one to four enemies left, the latest spawn must be more
    // than 1.3 seconds old and none may be heavy.
    return alive == 0 || (alive <= stragglers && Time::Now() - lastSpawnAt > soloSeconds &&
                          std::ranges::none_of(spawned, isHeavy));
}

Routine GameLoadWaves::IEWaitForEmptyField() {
    co_await Until([this] { return AliveCount() == 0; });
}

void GameLoadWaves::Spawn(const Aviarel::EnemySpawner& spawner, const Aviarel::Member& member) {
    const Ref<Node> body = spawner.enemy->CloneInactive();
    // Placed while still inactive, so that it does not show up anywhere else first.
    body->SetPosition(spawner.StartOf(member), enemyZ);
    PoolingManager::GetObject(body);

    const auto enemy = body->Get<Enemy::EnemyController>();
    // Clears out the dead before the new enemy is added, which keeps the list short in an endless
    // run and does not test the newcomer before it has appeared.
    std::erase_if(spawned, [](const auto& other) { return !other || !other->IsInPlay(); });
    spawned.push_back(enemy);
    lastSpawnAt = Time::Now();
    enemy->Appear({.waveIndex = current.index});
    // A boss gets neither the hardening nor a flight from its spawner.
    if (!spawner.isBoss) {
        body->Get<Enemy::EnemyHealth>()->HardenForEntry();
        const auto movement = body->Get<Enemy::EnemyMovement>();
        movement->Fly(spawner.IEFly(*movement, member));
    }
    // Posted last, so listeners find the enemy placed, counted and, unless it is a boss, given its
    // flight.
    Events::Post(EventID::OnSpawnEnemy, body);
}
