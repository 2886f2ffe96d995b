/*
 * Builds the rich text for a fuselage's star perks: a full list, a list in short wording, and the
 * line that announces the next perk. Both lists go through PerkList, which binds the fuselage id
 * to a perk function and leaves colours and layout to UpgradeTexts.
 */
#include "data/balance/equipment/data_balance_fuselage.h"

#include "app/language/language_manager.h"
#include "data/balance/equipment/upgrade_texts.h"
#include "data/blueprint_icon.h"
#include "engine/core/format.h"

using language::LanguageManager::GetText;

namespace DataBalanceFuselage {
namespace {

/// The one perk that differs between fuselages.
constexpr int ownPerkStar = 3;

// Star 3 falls back to the full text, since its wording is keyed by fuselage id; the other stars
// share one short text each.
std::string ShortPerkText(int idFuselage, int star) {
    if (star == ownPerkStar) return GetPerkText(idFuselage, star);
    return GetText(Format("txt_star_perk_short_{0}", star));
}

std::string PerkList(int idFuselage, int rank, std::string (&perkText)(int, int)) {
    return UpgradeTexts::StarLines(BlueprintIcon::GetRarity(idFuselage), rank,
                                   std::bind_front(perkText, idFuselage));
}

}  // namespace

std::string GetPerkText(int idFuselage, int star) {
    return GetText(star == ownPerkStar ? Format("txt_star_perk_3_{0}", idFuselage)
                                       : Format("txt_star_perk_{0}", star));
}

std::string GetStarPerkListText(int idFuselage, int rank) {
    return PerkList(idFuselage, rank, GetPerkText);
}

std::string GetStarPerkListTextShort(int idFuselage, int rank) {
    return PerkList(idFuselage, rank, ShortPerkText);
}

std::string GetNextStarPerkText(int idFuselage, int rank) {
    // Rank r has the perks up to star r + 1, so above 5 - 2 = 3 none is left to announce.
    if (rank > UpgradeTexts::lastPerkStar - UpgradeTexts::firstPerkStar) return "";
    // Rank 0 leads to star 2 and rank 3 to star 5; a negative rank counts as 0.
    const int star = std::max(rank, 0) + UpgradeTexts::firstPerkStar;
    const std::string color = UpgradeTexts::RarityColor(BlueprintIcon::GetRarity(idFuselage));
    return Format("{0}: {1}", GetText("txt_star_perk_next"),
                  UpgradeTexts::StarLine(color, star, GetPerkText(idFuselage, star)));
}

}  // namespace DataBalanceFuselage
