#pragma once

#include "app/audio/all_clip_name.h"
#include "app/singleton.h"
#include "engine/behaviour.h"

class MapMovement;
class Wave;
namespace Aviarel {
class EnemySpawner;
struct Member;
}  // namespace Aviarel
namespace Enemy {
class EnemyController;
}

struct WaveInfo {
    /// Its place in the run.
    int index = 0;
    /// Empty before the first wave.
    std::string name;
    bool isBoss = false;
};

/// Loads the map and the waves of the run that is set up, and plays the waves one after another.
class GameLoadWaves final : public SingletonPersistent<GameLoadWaves> {
public:
    // For developer tools. Stages and levels are counted from 1 here.
    /// Waves to play in place of the stage's or the challenge's.
    static inline std::shared_ptr<std::vector<int>> lisWaveCheck;
    /// The stage, or challenge level, to play in place of the one set up.
    static inline int stageIncodeTest = -1;
    /// The stage whose health and damage `lisWaveCheck` is played with.
    static inline int stageBalanceWaveTest = -1;

    /// Places the map and a challenge's objects, and sets `DataCollect::EnemyCount`.
    void Load();
    /// Lets the enemies come. A second call does nothing.
    void StartWaves();
    /// No more come; those on the field fly on.
    void StopWaves() { playing.Stop(); }

    Ref<Node> Map() const;
    AllClipName Music() const;
    bool IsEndless() const;
    int AliveCount() const;
    /// Every enemy has come, and none is left.
    bool IsCleared() const { return hasSpawnedAll && AliveCount() == 0; }
    const WaveInfo& CurrentWave() const { return current; }

    /// As each wave begins.
    Signal<const WaveInfo&> onWave;

private:
    void Enqueue(const std::vector<std::string>& names);
    Routine IEPlay();
    Routine IEPlayWave(const Wave& wave);
    /// With `mayHurry`, a thin field moves the wave's clock on to that time.
    Routine IEWaitUntil(float waveTime, bool mayHurry);
    bool IsFieldThin() const;
    Routine IEWaitForEmptyField();
    void Spawn(const Aviarel::EnemySpawner& spawner, const Aviarel::Member& member);

    Ref<MapMovement> map;
    std::vector<const Wave*> queue;

    RoutineHandle playing;
    bool hasStarted = false;
    bool hasSpawnedAll = false;
    WaveInfo current;
    float waveClock = 0;
    float lastSpawnAt = 0;
    std::vector<Ref<Enemy::EnemyController>> spawned;
};
