/*
 * Writes a new config for each tier in turn as soon as the component starts. The clock is read
 * once, before the loop, so all tiers begin at the same moment, though each ends by its own season
 * length.
 */
#include "data/balance/run/data_balance_arena.h"
#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "screens/arena/arena_manager.h"
#include "services/online/wait_task.h"

namespace Arena {

/// A developer's tool: starts the league afresh, with season 0 and no rooms in every tier.
class ArenaUploadConfigs : public Component {
public:
    void Start() override { Run(IEUploadConfigs()); }

private:
    static Routine IEUploadConfigs() {
        const auto timeUTCNow = ArenaManager::GetTimeNow();
        co_await WaitTask(timeUTCNow);
        for (int rank = 0; rank < DataBalanceArena::RankNumber; ++rank) {
            const auto write = ArenaManager::Write(ArenaManager::ConfigPath(rank),
                                                   RankConfig::Begin(rank, 0, timeUTCNow.Result()));
            // Each write is awaited before the next begins, and a failure is only logged, so the
            // remaining tiers still get theirs.
            co_await WaitTask(write);
            if (write.Succeeded()) {
                Log::Info("Rank {} config uploaded!", rank);
            } else {
                Log::Error("Rank {} config could not be uploaded.", rank);
            }
        }
    }
};

REGISTER_COMPONENT(ArenaUploadConfigs);

}  // namespace Arena
