// The half of DataBalanceEquipment that only the equipment screens use.
#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/gear_table.h"
#include "data/balance/equipment/upgrade_texts.h"
#include "data/balance/lookup.h"
#include "data/blueprint_icon.h"
#include "data/save/data_save_resources.h"
#include "engine/core/math.h"

using language::LanguageManager::GetText;
using namespace UpgradeTexts;

namespace DataBalanceEquipment {
namespace {

/// The power score of a fresh item.
constexpr GearTable<int> displayScores{
    .mainGuns = {3050, 8700, 23400, 62000, 53500, 9300, 71000, 56700, 25800, 66000},
    .cannons = {3100, 1000, 7800, 17400, 8300, 24000, 22000, 8800, 18700, 17900},
    .drones = {3000, 8500, 2900, 3200, 17200, 18500, 21500, 23000, 8100},
};

// Compounds by 3.5 percent a level: level 10 gives about 1.41.
float GetLevelUpgradeMultiplier(int level) { return std::pow(1.035f, static_cast<float>(level)); }
// Grows evenly instead, by a fifth of the fresh score for each rank: 1.8 at rank 4.
float GetStarUpgradeMultiplier(int rank) { return 1 + 0.2f * rank; }

/// Its stars work differently from those of the other cannons.
constexpr int laserWallCannon = 2003;

// Main guns share one set of texts and so do the cannons, except the laser wall. That cannon and
// the drones have texts of their own, under their id. The caller appends the star, as in
// "txt_star_perk_2003_1".
std::string PerkKeyPrefix(int instanceId) {
    const TypeEquipment kind = KindOfItem(instanceId);
    if (kind == TypeEquipment::MainGun) return "txt_star_perk_maingun_";
    if (kind == TypeEquipment::Cannon && instanceId != laserWallCannon)
        return "txt_star_perk_cannon_";
    return Format("txt_star_perk_{0}_", instanceId);
}

const char* SupportKey(DroneSupportType type) {
    switch (type) {
        case DroneSupportType::IncreaseSpaceshipHP: return "txt_drone_support_hp";
        case DroneSupportType::IncreaseSpaceshipDamage: return "txt_drone_support_dmg";
        // Takes the cooldown type and also any value without a case above.
        default: return "txt_drone_support_cooldown";
    }
}

}  // namespace

int GetPowerScore(const std::optional<Equipment>& equipment) {
    if (!equipment) return 0;
    // A displayed score of 3050 at level 10 and rank 2 gives about 1.41 * 3050 * 1.4, which rounds
    // to 6023.
    return RoundToInt(GetLevelUpgradeMultiplier(equipment->level) *
                      displayScores[equipment->instanceId] *
                      GetStarUpgradeMultiplier(equipment->rank));
}

int GetNextUpgradePowerScore(const std::optional<Equipment>& equipment) {
    if (!equipment) return -1;
    Equipment next = *equipment;
    // Levels come before ranks, as in the upgrade itself. Rank 0 at level 10 is at its cap, so the
    // next step is rank 1 with the level kept at 10.
    if (next.level < GetMaxLevel(next.rank)) {
        ++next.level;
    } else if (next.rank < RankUpCap) {
        ++next.rank;
    } else {
        return -1;
    }
    return GetPowerScore(next);
}

int GetMaxPowerScore(const std::optional<Equipment>& equipment) {
    Equipment top = equipment.value_or(Equipment());
    // A rank already above the cap is kept, so that the maximum is not computed from a lower rank
    // than the item has.
    top.rank = std::max(top.rank, RankUpCap);
    // Must follow the rank, which decides the cap: rank 4 gives level 50.
    top.level = GetMaxLevel(top.rank);
    return std::max(GetPowerScore(top), 1);
}

std::vector<std::string> GetEquipmentTraits(const Equipment& equipment) {
    // Built once, on the first call. An id may stand in several rows: 2005 both pierces and
    // sweeps. The texts come out in the order of the rows.
    static const std::pair<const char*, std::vector<int>> traits[] = {
        {"txt_trait_piercing", {2000, 2004, 2005, 2009}},
        {"txt_trait_splash", {2002, 2006, 2007, 2008}},
        {"txt_trait_sweep", {2003, 2005, 2006, 3006, 3007}},
    };
    std::vector<std::string> texts;
    for (const auto& [key, ids] : traits) {
        if (std::ranges::count(ids, equipment.instanceId) > 0) texts.push_back(GetText(key));
    }
    return texts;
}

std::string GetStarBonusDescription(const Equipment& equipment) {
    const int id = equipment.instanceId;
    const TypeEquipment kind = KindOfItem(id);
    // Relies on the order of the enum, where the cannon lies between the main gun and the drone; a
    // fuselage falls outside.
    if (kind < TypeEquipment::MainGun || kind > TypeEquipment::Drone) return "";

    const std::string color = RarityColor(equipment.rarity);
    std::string text;
    // At rank 0 a main gun has no star bonus yet, so the line is left out.
    if (kind == TypeEquipment::MainGun && equipment.rank > 0) {
        text = Colored(color, Format(GetText("txt_star_bonus_maingun"), equipment.rank)) + '\n';
    }
    text += StarLines(equipment.rarity, equipment.rank,
                      [id](int star) { return GetText(PerkKeyPrefix(id) + ToText(star)); });
    // Null for guns and cannons, which end with their star lines. The amount is a fraction, so 0.7
    // is shown as +70%.
    if (const DroneSupportData* support = FindDroneSupport(id)) {
        text += '\n' +
                Colored(color, Format("{0}: +{1:0.#}%", GetText(SupportKey(support->supportType)),
                                      GetDroneSupportAmount(id, equipment.rank) * 100));
    }
    return text;
}

std::string GetStringEquipmentUpgradeCost(const Equipment& equipment) {
    const int price = GetGoldUpgradeEquipmentCost(equipment);
    // Gold equal to the price stays yellow, in line with `IsCanLevelUpWithGold`, which accepts an
    // exact amount.
    return Colored(DataSaveResources::Gold() < price ? "red" : "yellow",
                   Format("<sprite name=gold_icon>x{0}", price));
}

std::string GetStringEquipmentUpgradeRankCost(const Equipment& equipment) {
    return BlueprintCost(BlueprintIcon::Tag(equipment.rarity), equipment.instanceId,
                         GetBlueprintUpgradeEquipmentRankCost(equipment));
}

std::string GetStringName(TypeEquipment typeEquipment) {
    // The words of the slots, so that a card and its slot name the kind alike.
    constexpr const char* kindKeys[] = {"txt_slot_fuselage", "txt_slot_gun", "txt_slot_cannon",
                                        "txt_slot_drone"};
    // The keys must stay in the numeric order of `TypeEquipment`, since the kind is used as the
    // index.
    return GetText(ClampedAt(kindKeys, static_cast<int>(typeEquipment)));
}

}  // namespace DataBalanceEquipment
