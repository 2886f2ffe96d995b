/*
 * Reads a wave's enemy groups from data, then lists their spawns in order or sums them up. Both
 * answers are built from the groups that Read fills.
 */
#include "play/run/waves/wave.h"

#include "engine/core/stable_sort.h"

REGISTER_ASSET(Wave);

void Wave::Read(const Data& data, const ReadContext& context) {
    Fields()("rest", rest).Read(data, context, {"asset", "groups"});
    const Data* written = data.Find("groups");
    if (!written || written->Items().empty()) data.Fail("a wave needs groups");
    for (const Data& group : written->Items()) {
        groups.push_back(Aviarel::EnemySpawner::Read(group, context));
    }
}

std::vector<Wave::Spawn> Wave::Schedule() const {
    std::vector<Spawn> spawns;
    for (const auto& group : groups) {
        for (const Aviarel::Member& member : group->Members()) {
            // The spawner is a plain pointer into this wave's groups, so the list must not outlive
            // the wave.
            spawns.push_back({group->TimeOf(member), group.get(), member});
        }
    }
    // However slowly the last file comes in, the boss follows it.
    StableSort(spawns, [](const Spawn& a, const Spawn& b) {
        // The boss flag is compared first and false sorts before true: a boss at 2 s still follows
        // a plain enemy at 30 s.
        return std::pair(a.spawner->isBoss, a.time) < std::pair(b.spawner->isBoss, b.time);
    });
    return spawns;
}

WaveFacts Wave::Facts() const {
    WaveFacts facts;
    for (const auto& group : groups) {
        facts.enemies += static_cast<int>(group->Members().size());
        facts.isBoss |= group->isBoss;
    }
    return facts;
}
