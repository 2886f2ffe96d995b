/*
 * Fills an arena season with invented rivals. The command reads the season of a tier, then for
 * each rival joins or creates a room, and writes an entry there. Database calls finish over
 * several frames, so each one goes through Await, which keeps the game running meanwhile.
 */
#include "drive/driver.h"
#include "engine/core/random.h"
#include "screens/arena/arena_manager.h"

using namespace Arena;

namespace {

template <class T>
T Await(const platform::Task<T>& task) {
    // Counted in frames. A task still unfinished after 60 steps is reported like one that failed.
    constexpr int patience = 60;
    for (int frame = 0; frame < patience && !task.IsCompleted(); ++frame) drive::Step();
    if (!task.Succeeded()) drive::Fail("the database did not answer");
    return task.Result();
}

UserPlay InventRival(std::string id, int score) {
    constexpr std::array names{"Nova", "Rook", "Vega", "Ember", "Comet", "Lynx", "Halo", "Drift"};
    constexpr std::array countries{"Japan", "Brazil", "Germany", "Vietnam", "France", "Canada"};
    return {std::string(gameRandom.Pick(names)) + std::to_string(gameRandom.Range(10, 100)),
            std::move(id),
            gameRandom.Pick(countries),
            gameRandom.Range(0, 6),
            gameRandom.Range(0, 11),
            static_cast<float>(score)};
}

}  // namespace

/// `rivals TIER COUNT` seats invented players in the tier's current season. They score 1000, 2000
/// and so on.
DRIVER_COMMAND(rivals) {
    using namespace ArenaManager;
    UserSave rival{.rankIndex = command.Int(0)};
    const auto config = Await(Read<RankConfig>(ConfigPath(rival.rankIndex)));
    if (!config) drive::Fail("the tier has no season: add Tools/ArenaUploadConfigs");
    for (int number = 1; number <= command.Int(1); ++number) {
        // The place must be set first, because the path of the entry is built from it.
        rival.Place(config->season, Await(JoinOrCreateRoom(rival.rankIndex, config->season)));
        // Depends on the number alone, so running the command again reuses the same ids.
        const std::string id = "rival-" + std::to_string(number);
        Await(Write(EntryPath(rival, id), InventRival(id, number * 1000)));
    }
}
