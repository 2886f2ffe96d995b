/*
 * Keeps, for trial runs, a table of the levels and ranks lent to borrowed equipment and to a
 * borrowed ship. Build fills it from the player's saved squadron 0, and the two lookups answer
 * from it through Find. The table is shared by all callers and stays until Clear or the next
 * Build.
 */
#include "play/run/trial_stat_override.h"

#include <map>

#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"
#include "play/run/game_setup.h"

namespace TrialStatOverride {
namespace {

struct Overrides {
    std::map<int, EquipmentStat> equipments;
    std::map<int, SpaceshipStat> spaceships;
};

Overrides overrides;

template <class Stat>
std::optional<Stat> Find(const std::map<int, Stat>& stats, int id) {
    const auto found = stats.find(id);
    // The mode is tested at each lookup, so a table left over from a trial changes nothing in
    // other modes.
    if (GameSetup::GameMode != GameMode::Trial || found == stats.end()) return std::nullopt;
    return found->second;
}

std::optional<Equipment> BestOwned(TypeEquipment kind) {
    std::optional<Equipment> best;
    for (const auto& [id, item] : DataSaveEquipments::Datas()) {
        if (item.type != kind || !DataSaveEquipments::IsUnlocked(id)) continue;
        // Level counts before rank: level 5 rank 1 beats level 4 rank 9. On a full tie the item
        // found first stays.
        if (!best || std::tie(item.level, item.rank) > std::tie(best->level, best->rank))
            best = item;
    }
    return best;
}

void LendToSide(Overrides& built, const std::vector<int>& borrowed, const std::vector<int>& own,
                const std::vector<int>& otherSide) {
    for (size_t slot = 0; slot < std::min(borrowed.size(), own.size()); ++slot) {
        const int id = borrowed[slot];
        // A negative id, or the item the player already has in this slot, gets no entry.
        if (id < 0 || id == own[slot]) continue;
        // The lender is the player's item in the same slot, else the one in that slot on the other
        // side, else the best unlocked item of the borrowed one's kind. With none of these,
        // nothing is lent.
        auto lender = DataSaveEquipments::GetEquipmentData(own[slot]);
        if (!lender) lender = DataSaveEquipments::GetEquipmentData(otherSide[slot]);
        if (!lender) lender = BestOwned(KindOfItem(id));
        // An entry already there is kept, so an item borrowed on both sides has the upgrades found
        // for the left, which is done first.
        if (lender) built.equipments.try_emplace(id, lender->level, lender->rank);
    }
}

SpaceshipStat StatOf(int idSpaceship) {
    SpaceshipStat stat{DataSaveSpaceship::GetRank(idSpaceship)};
    for (int index = 0; index < std::ssize(stat.levels); ++index) {
        stat.levels[index] = DataSaveSpaceship::GetLevel(idSpaceship, index);
    }
    return stat;
}

}  // namespace

void Build(const SaveSquadron& borrowed) {
    Clear();  // what is read below must be the saved values
    const SaveSquadron own = DataSaveEquipments::GetSaveSquadron(0);
    Overrides built;
    LendToSide(built, borrowed.leftEquipments, own.leftEquipments, own.rightEquipments);
    LendToSide(built, borrowed.rightEquipments, own.rightEquipments, own.leftEquipments);
    if (borrowed.idSpaceship != own.idSpaceship && own.idSpaceship >= 0) {
        built.spaceships[borrowed.idSpaceship] = StatOf(own.idSpaceship);
    }
    overrides = std::move(built);
}

void Clear() { overrides = {}; }

std::optional<EquipmentStat> TryGetEquipment(int instanceId) {
    return Find(overrides.equipments, instanceId);
}

std::optional<SpaceshipStat> TryGetSpaceship(int id) { return Find(overrides.spaceships, id); }

}  // namespace TrialStatOverride
