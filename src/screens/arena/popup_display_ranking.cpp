/*
 * Fills the popup with a room's ranking. The texts are set at once, then the badge's animation and
 * the dealing of the rows run side by side, and the dividers follow when the last row is in place.
 */
#include "screens/arena/popup_display_ranking.h"

#include "app/language/language_manager.h"
#include "data/balance/run/data_balance_arena.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/arena/rank_list.h"
#include "screens/arena/tier_badge.h"

namespace Arena {

REGISTER_COMPONENT(PopupDisplayRanking);

void PopupDisplayRanking::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("ranks", ranks)("badge", badge)("tabRankUp", tabRankUp)("tabRankDown", tabRankDown);
    fields("textName", textName)("textRoom", textRoom);
}

void PopupDisplayRanking::DisplayRank(int rankIndex, int roomIndex, RoomEntries listDatas) {
    textName->SetText(TierName(rankIndex));
    textRoom->SetText(Format("{0}:{1}", language::LanguageManager::GetText("txt_room"), roomIndex));
    Show();
    // The same tier twice makes the badge play its held form.
    Run(badge->IEArrive(rankIndex, rankIndex));
    Restart(filling, IEFill(rankIndex, std::move(listDatas)));
}

Routine PopupDisplayRanking::IEFill(int rankIndex, RoomEntries listDatas) {
    // Dividers are placed relative to rows that exist, so with fewer rows dealt they would land
    // too high.
    co_await ranks->IEShow(listDatas);
    const auto split = DataBalanceArena::RankSummarySplit.at(rankIndex);
    ranks->AddDivider(tabRankUp, split.lastPromoted);
    // Nobody stands below this line unless the room has more entries than `lastSafe`.
    if (std::ssize(listDatas) > split.lastSafe) ranks->AddDivider(tabRankDown, split.lastSafe);
}

}  // namespace Arena
