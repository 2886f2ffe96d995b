/*
 * Assembles the coloured rich text snippets for star perks and blueprint counts. StarLines asks
 * its callback for each perk's wording and passes it through StarLine and Colored, while
 * BlueprintCost reads the held blueprints from the save.
 */
#include "data/balance/equipment/upgrade_texts.h"

#include "app/string_formats.h"
#include "data/save/data_save_equipments.h"

namespace UpgradeTexts {

std::string RarityColor(int rarity) {
    return "#" + StringFormats::GetRarityTierColor(rarity).ToHex();
}

std::string Colored(std::string_view color, std::string_view text) {
    return Format("<color={0}>{1}</color>", color, text);
}

std::string StarLine(std::string_view color, int star, std::string_view perk) {
    return Colored(color, Format("{0}<sprite name=star_yellow> {1}", star, perk));
}

std::string StarLines(int rarity, int rank, const std::function<std::string(int star)>& perkOf) {
    std::string lines;
    for (int star = firstPerkStar; star <= lastPerkStar; ++star) {
        if (!lines.empty()) lines += '\n';
        // Star s needs rank s - 1: at rank 2, stars 2 and 3 take the rarity colour while 4 and 5
        // stay grey.
        lines += StarLine(rank < star - 1 ? "#B8B8B8" : RarityColor(rarity), star, perkOf(star));
    }
    return lines;
}

std::string BlueprintCost(std::string_view lead, int instanceId, int cost) {
    const auto held = DataSaveEquipments::GetBlueprints(instanceId);
    // The general part is left out when there are none: 5 own and 3 general against a cost of 10
    // read "5+3/10", but 5 own alone read "5/10".
    const std::string general =
        held.general > 0 ? "+" + Colored("yellow", ToText(held.general)) : "";
    const std::string text = Format("{0}{1}{2}/{3}", lead, held.own, general, cost);
    return held.Total() < cost ? Colored("red", text) : text;
}

}  // namespace UpgradeTexts
