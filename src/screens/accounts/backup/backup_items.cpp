/*
 * Packs the several saved values of one item, fuselage or combo pack into a single backup entry
 * and unpacks them again. Gear and fuselages share Ownership, which folds two flags and a date
 * into one text: a marker for an item not owned, otherwise its unlock date. Each Load function has
 * an Overwrite counterpart that must read the same layout.
 */
#include "screens/accounts/backup/backup_items.h"

#include <ranges>

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_spaceship.h"
#include "screens/accounts/backup/backup_field.h"

namespace BackupItems {
namespace {

// These stand in place of the date of an item that is not owned.
constexpr char dateDefault[] = "Not unlocked yet";
constexpr char dateCanUnlock[] = "Can unlock now";

constexpr std::string_view statWord = "stat";

/// Gear and fuselages keep the same facts under different keys.
struct Ownership {
    // The unlocked flag decides first: a locked item gives one of the two markers, whatever date
    // is stored for it.
    std::string Load(int id) const {
        if (!isUnlocked(id)) return isCanUnlock(id) ? dateCanUnlock : dateDefault;
        // An earlier restore may have left a marker here, which would read as "not owned".
        if (date(id).empty() || !MeansOwned(date(id))) date.Set(id, MyLibrary::NowText());
        return date(id);
    }

    void Overwrite(int id, const std::string& dateUnlocked) const {
        setUnlocked(id, MeansOwned(dateUnlocked), false);
        setIsCanUnlock(id, dateUnlocked == dateCanUnlock);
        // Markers are stored as well; if the item is unlocked later, Load replaces them with a
        // real date.
        date.Set(id, dateUnlocked);
    }

    static bool MeansOwned(const std::string& text) {
        return text != dateDefault && text != dateCanUnlock;
    }

    Saved<std::string, int> date;
    bool (*isUnlocked)(int);
    void (*setUnlocked)(int, bool, bool);
    bool (*isCanUnlock)(int);
    void (*setIsCanUnlock)(int, bool);
};

constexpr Ownership gear{DataSaveEquipments::DateUnlock, DataSaveEquipments::IsUnlocked,
                         DataSaveEquipments::SetUnlocked, DataSaveEquipments::IsCanUnlock,
                         DataSaveEquipments::SetIsCanUnlock};
constexpr Ownership fuselages{DataSaveSpaceship::DateUnlock, DataSaveSpaceship::IsUnlocked,
                              DataSaveSpaceship::SetUnlocked, DataSaveSpaceship::IsCanUnlock,
                              DataSaveSpaceship::SetIsCanUnlock};

}  // namespace

SaveEquipment LoadEquipment(int id) {
    using namespace DataSaveEquipments;
    // If nothing is found for the id, the entry carries a default Equipment's values, while
    // blueprints, new mark and date are still looked up by id.
    const Equipment item = GetEquipmentData(id).value_or(Equipment());
    return {item.instanceId,        item.level, item.rank,
            BlueprintEquipment(id), IsNew(id),  gear.Load(id)};
}

void OverwriteEquipment(const SaveEquipment& record) {
    using namespace DataSaveEquipments;
    const int id = record.id;
    // Index, kind and rarity are worked out from the id, so the document cannot contradict them.
    SaveEquipmentData({id, IndexOfItem(id), KindOfItem(id), record.level, record.rank,
                       DataBalanceEquipment::GetRarityWithID(id)});
    BlueprintEquipment.Set(id, record.blueprints);
    SetIsNew(id, record.isNew);
    gear.Overwrite(id, record.dateUnlocked);
}

SaveSpaceship LoadSpaceship(int id) {
    OrderedMap<std::string, int> levels;
    for (int stat = 0; stat < DataBalanceSpaceship::NumberStats; ++stat) {
        // Stat 0 is stored under "stat 0", the key that OverwriteSpaceship turns back into an
        // index.
        levels.Set(BackupFields::KeyOf(statWord, stat), DataSaveSpaceship::GetLevel(id, stat));
    }
    return {.id = id,
            .rank = DataSaveSpaceship::GetRank(id),
            .blueprints = DataSaveEquipments::BlueprintSpaceship(id),
            .isNew = DataSaveEquipments::IsNew(id),
            .dateUnlocked = fuselages.Load(id),
            .allLevelStats = levels};
}

void OverwriteSpaceship(const SaveSpaceship& record) {
    const int id = record.id;
    DataSaveSpaceship::SetRank(id, record.rank);
    DataSaveEquipments::BlueprintSpaceship.Set(id, record.blueprints);
    DataSaveEquipments::SetIsNew(id, record.isNew);
    fuselages.Overwrite(id, record.dateUnlocked);
    // Only the stats that the record names are written.
    for (const auto& [key, level] : record.allLevelStats) {
        DataSaveSpaceship::SetLevel(id, BackupFields::IndexOf(statWord, key), level);
    }
}

std::string LoadCombo(int stage) {
    using namespace DataSaveShop;
    // The order must match the Piece enum in OverwriteCombo, and a bar inside a piece would shift
    // all that follow it.
    return Format("{0}|{1}|{2}|{3}|{4}", SaleComboStart(stage), ResolvedCombo(stage),
                  ComboProduct(stage), ComboDuration(stage), IsBoughtCombo(stage) ? 1 : 0);
}

void OverwriteCombo(int stage, const std::string& text) {
    using namespace DataSaveShop;
    enum Piece { Start, Contents, Product, Duration, Bought, PieceCount };
    std::vector<std::string> pieces;
    // Neighbouring bars yield an empty piece, so "||0|0|0" still splits into five.
    for (const auto piece : std::views::split(text, '|')) {
        pieces.emplace_back(piece.begin(), piece.end());
    }
    // Checked before the first write, so a text that is too short changes nothing.
    if (pieces.size() < PieceCount) return;
    SaleComboStart.Set(stage, pieces[Start]);
    ResolvedCombo.Set(stage, pieces[Contents]);
    ComboProduct.Set(stage, BackupFields::NumberIn(pieces[Product]));
    ComboDuration.Set(stage, BackupFields::NumberIn(pieces[Duration]));
    // A restore can mark the pack as bought but does not take a purchase back.
    if (pieces[Bought] == "1") IsBoughtCombo.Set(stage, true);
}

}  // namespace BackupItems
