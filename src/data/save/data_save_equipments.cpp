/*
 * Holds the gear catalogue and keeps the player's gear, ownership, badges and squadrons in the
 * saved store. The catalogue fixes which items exist and how rare they are; a saved record adds
 * only level and rank. Datas() loads the records into one shared map on first use and seeds a new
 * player's kit on the way, so GetSquadrons and CheckInit call it before they read slots.
 * GetEquipmentData goes to the records instead, through a cache of its own, and lays a trial's
 * upgrades on top. Ids below IDMainGun are fuselages, whose ownership lives in DataSaveSpaceship.
 */
#include "data/save/data_save_equipments.h"

#include <unordered_map>

#include "app/json_parse.h"
#include "app/my_library.h"
#include "data/save/data_save_spaceship.h"
#include "play/run/trial_stat_override.h"

namespace DataSaveEquipments {
namespace {

constexpr int startingSpaceship = 0;

constexpr bool IsStartingSpaceship(int id) { return id == startingSpaceship; }

using SlotKeys = Saved<int, int, int>;

constexpr Saved<std::string, int> recordText{"Equipment{0}"};
constexpr Saved<bool, int> isUnlocked{.key = "EQUIPMENT_UNLOCKED_{0}",
                                      .fallbackOf = IsStartingSpaceship};
constexpr Saved<bool, int> isRevealed{.key = "EQUIPMENT_IS_CAN_UNLOCK_{0}",
                                      .fallbackOf = IsStartingSpaceship};
// Starts true, so a newly acquired item shows its badge without a write; IsNew hides it while the
// item is not owned.
constexpr Saved<bool, int> hasBadge{"EQUIPMENT_NEW_{0}", true};
/// Beyond the last kind's ids a slot reads as empty.
constexpr Range<int> slotIds{noItem, ItemId(TypeEquipment::Drone, idsPerKind - 1), noItem};
constexpr SlotKeys leftSlots{.key = "LeftEquipment-{0}-{1}", .fallback = noItem, .range = slotIds};
constexpr SlotKeys rightSlots{
    .key = "RightEquipment-{0}-{1}", .fallback = noItem, .range = slotIds};
constexpr Saved<bool, int> isSquadronOpen{"SQUADRON_IS_UNLOCKED_{0}"};
constexpr Saved<bool> hasFreeMainGuns{"MIGRATE_FREE_MAINGUN_2026_08_15"};

/// Empty until first use.
Items datas;

// An item's place in the list decides its id. Append new items at the end: one put in the middle
// would shift the ids after it, and saved records and slots would then point at other items.
void AddKind(Items& items, TypeEquipment kind, std::initializer_list<int> rarities) {
    for (int index = 0; const int rarity : rarities) {
        const int id = ItemId(kind, index);
        items.Set(id, {.instanceId = id, .id = index++, .type = kind, .rarity = rarity});
    }
}

/// Only the upgrades are the record's to say; what the item is, and so how rare, comes from the
/// catalogue, which may have been rebalanced since the record was written.
Equipment ApplyLiveRarity(int instanceId, const Equipment& record) {
    Equipment item = DefaultDatas().GetOr(instanceId, record);
    item.level = record.level;
    item.rank = record.rank;
    return item;
}

/// Every hit of every bullet asks, so a record is parsed once until the store changes.
std::optional<Equipment> ReadRecord(int instanceId) {
    static std::unordered_map<int, std::optional<Equipment>> parsed;
    static uint64_t revision = 0;
    if (revision != platform::Preferences::Revision()) parsed.clear();
    revision = platform::Preferences::Revision();

    // The entry starts empty and stays so when the record is missing or unreadable, so a failed
    // lookup is remembered too.
    const auto [entry, isNew] = parsed.try_emplace(instanceId);
    if (isNew && recordText.Find(instanceId)) {
        if (const auto record = Equipment::FromStringData(recordText(instanceId))) {
            entry->second = ApplyLiveRarity(instanceId, *record);
        }
    }
    return entry->second;
}

void WriteRecord(const Equipment& item) {
    recordText.Set(item.instanceId, JsonParse::ToJson(item));
}

// Runs from ResetStatic while the map may still be empty. Nothing here may call Datas() before
// EquipmentMaxID is set, or the two would call each other without end.
void SetDefault() {
    for (const auto& [id, item] : DefaultDatas()) WriteRecord(item);
    for (const int id : AllFreeMainGunEquipment) SetUnlocked(id, true);
    // 10 main guns, 10 cannons and 9 drones give 28. Any value but 0 tells ResetStatic that the
    // starting kit has been written.
    EquipmentMaxID.Set(std::ssize(DefaultDatas()) - 1);
    Save(0, startingSpaceship, {startingLeftGun, noItem, noItem},
         {startingRightGun, noItem, noItem});
}

std::vector<int> ReadSide(const SlotKeys& slots, int squadronId) {
    std::vector<int> ids;
    ids.reserve(slotsPerSide);
    for (int slot = 0; slot < slotsPerSide; ++slot) ids.push_back(slots(squadronId, slot));
    return ids;
}

// Writes as many slots as the list has. A shorter list leaves the later slots as they were, so
// pass noItem for each slot to be emptied.
void WriteSide(const SlotKeys& slots, int squadronId, const std::vector<int>& ids) {
    for (int slot = 0; slot < std::ssize(ids); ++slot) slots.Set(squadronId, slot, ids[slot]);
}

// Slot 0 of squadron 0 must hold a main gun. An empty slot, an unknown id or an item of another
// kind is replaced by the starting gun, which is unlocked as well.
void EnsureMainGun(const SlotKeys& slots, int startingGun) {
    const Equipment* gun = DefaultDatas().Find(slots(0, 0));
    if (gun && gun->type == TypeEquipment::MainGun) return;
    slots.Set(0, 0, startingGun);
    SetUnlocked(startingGun, true);
}

// Numbers count from 1 within a kind, so the item with index 5 gives 6; 0 stands for an empty
// slot, a list that is too short or an id not in Datas().
int GunNumber(const std::vector<int>& side, int slot) {
    const Equipment* item = slot < std::ssize(side) ? Datas().Find(side[slot]) : nullptr;
    return item ? item->id + 1 : 0;
}

}  // namespace

const Items& DefaultSpaceshipDatas() {
    static const Items catalogue = [] {
        Items items;
        AddKind(items, TypeEquipment::Fuselage, {0, 2, 4, 3, 1, 4});
        return items;
    }();
    return catalogue;
}

const Items& DefaultDatas() {
    static const Items catalogue = [] {
        Items items;
        AddKind(items, TypeEquipment::MainGun, {0, 1, 2, 4, 3, 1, 4, 3, 2, 4});
        AddKind(items, TypeEquipment::Cannon, {1, 0, 2, 3, 2, 4, 4, 2, 3, 3});
        AddKind(items, TypeEquipment::Drone, {1, 2, 1, 1, 3, 3, 4, 4, 2});
        return items;
    }();
    return catalogue;
}

const Equipment* FindDefault(int instanceId) {
    return (instanceId < IDMainGun ? DefaultSpaceshipDatas() : DefaultDatas()).Find(instanceId);
}

const Items& Datas() {
    if (datas.empty()) ResetStatic();
    return datas;
}

void ResetStatic() {
    if (EquipmentMaxID() == 0) SetDefault();
    datas.clear();
    for (const auto& [id, fresh] : DefaultDatas()) {
        const std::optional<Equipment> saved = ReadRecord(id);
        // An item with no readable record, for example one added to the catalogue after the save
        // began, is stored at its starting values.
        if (!saved) WriteRecord(fresh);
        datas.Set(id, saved.value_or(fresh));
    }
}

// Reads the record rather than Datas(), and falls back to the catalogue for gear without one. The
// result may carry borrowed upgrades, so saving it during a trial would make them permanent.
std::optional<Equipment> GetEquipmentData(int instanceId) {
    std::optional<Equipment> item = ReadRecord(instanceId);
    if (!item && DefaultDatas().contains(instanceId)) item = DefaultDatas().at(instanceId);
    if (const auto lent = TrialStatOverride::TryGetEquipment(instanceId); item && lent) {
        item->level = lent->level;
        item->rank = lent->rank;
    }
    return item;
}

void SaveEquipmentData(Equipment equipment) {
    equipment = ApplyLiveRarity(equipment.instanceId, equipment);
    WriteRecord(equipment);
    // Before the first load there is nothing to keep up to date.
    if (Equipment* cached = datas.Find(equipment.instanceId)) *cached = equipment;
}

void CheckInit() {
    Datas();
    EnsureMainGun(leftSlots, startingLeftGun);
    EnsureMainGun(rightSlots, startingRightGun);
    // The saved id can be noItem while no fuselage is chosen; squadron 0 then gets the starting
    // one.
    if (!DefaultSpaceshipDatas().contains(IdSpaceship(0))) IdSpaceship.Set(0, startingSpaceship);
}

void MigrateFreeMainGuns() {
    if (hasFreeMainGuns()) return;
    hasFreeMainGuns.Set(true);
    for (const int id : AllFreeMainGunEquipment) {
        // A gun the player already has is skipped, because SetUnlocked would overwrite its unlock
        // date with the current time.
        if (!IsUnlocked(id)) SetUnlocked(id, true);
    }
}

bool IsUnlocked(int id) { return isUnlocked(id); }

void SetUnlocked(int id, bool unlocked, bool isSetDate) {
    if (unlocked && isSetDate) DateUnlock.Set(id, MyLibrary::NowText());
    isUnlocked.Set(id, unlocked);
}

bool IsCanUnlock(int id) { return IsUnlocked(id) || isRevealed(id); }
void SetIsCanUnlock(int id, bool unlocked) { isRevealed.Set(id, unlocked); }

bool IsOwned(int instanceId) {
    return instanceId < IDMainGun ? DataSaveSpaceship::IsUnlocked(instanceId)
                                  : IsUnlocked(instanceId);
}

// Asking can write: the first query after an owned item is equipped clears its badge, and the
// second read then returns false. The squadrons are searched only while the badge is still on.
bool IsNew(int instanceId) {
    if (!IsOwned(instanceId) || !hasBadge(instanceId)) return false;
    if (IsEquippedInAnySquadron(instanceId)) SetIsNew(instanceId, false);
    return hasBadge(instanceId);
}

void SetIsNew(int instanceId, bool isNew) { hasBadge.Set(instanceId, isNew); }

bool IsEquippedInAnySquadron(int instanceId) {
    for (int index = 0; index < MaxSlotSquadron; ++index) {
        if (!IsSquadronUnlocked(index)) continue;
        const auto [spaceship, left, right] = GetSaveSquadron(index);
        const bool isHeld = instanceId < IDMainGun ? spaceship == instanceId
                                                   : std::ranges::count(left, instanceId) > 0 ||
                                                         std::ranges::count(right, instanceId) > 0;
        if (isHeld) return true;
    }
    return false;
}

Blueprints GetBlueprints(int instanceId) {
    const auto& own = instanceId < IDMainGun ? BlueprintSpaceship : BlueprintEquipment;
    // The general stock is keyed by the first id of the kind, so all cannons share the one under
    // IDCannon.
    return {own(instanceId), GeneralBlueprint(ItemId(KindOfItem(instanceId)))};
}

bool IsSquadronUnlocked(int squadronIndex) {
    return squadronIndex == 0 || isSquadronOpen(squadronIndex);
}

void SetSquadronUnlock(int squadronIndex, bool isUnlocked) {
    isSquadronOpen.Set(squadronIndex, isUnlocked);
}

std::vector<int> GetLeftEquipments(int squadronId) { return ReadSide(leftSlots, squadronId); }
std::vector<int> GetRightEquipments(int squadronId) { return ReadSide(rightSlots, squadronId); }

void SetLeftEquipments(int squadronId, const std::vector<int>& equipments) {
    WriteSide(leftSlots, squadronId, equipments);
}

void SetRightEquipments(int squadronId, const std::vector<int>& equipments) {
    WriteSide(rightSlots, squadronId, equipments);
}

SaveSquadron GetSaveSquadron(int squadronId) {
    return {IdSpaceship(squadronId), GetLeftEquipments(squadronId), GetRightEquipments(squadronId)};
}

void Save(int squadronId, int idSpaceship, const std::vector<int>& leftEquipments,
          const std::vector<int>& rightEquipments) {
    IdSpaceship.Set(squadronId, idSpaceship);
    SetLeftEquipments(squadronId, leftEquipments);
    SetRightEquipments(squadronId, rightEquipments);
}

Squadron ToSquadron(const SaveSquadron& loadout) {
    // One call takes the same slot on both sides, left first.
    const auto guns = [&](int slot) {
        return std::array{GunNumber(loadout.leftEquipments, slot),
                          GunNumber(loadout.rightEquipments, slot)};
    };
    return {loadout.idSpaceship, guns(0), guns(1), guns(2)};
}

std::array<std::optional<Squadron>, MaxSlotSquadron> GetSquadrons() {
    Datas();  // a new player has no squadron before this
    std::array<std::optional<Squadron>, MaxSlotSquadron> squadrons;
    for (int index = 0; index < MaxSlotSquadron; ++index) {
        if (IsSquadronUnlocked(index)) squadrons[index] = ToSquadron(GetSaveSquadron(index));
    }
    return squadrons;
}

}  // namespace DataSaveEquipments
