#pragma once

#include "screens/arena/arena_records.h"
#include "ui/frame/popup.h"

class Label;

namespace Arena {

class RankList;
class TierBadge;

/// The player's room just after an upload, with the lines above and below which the tier changes.
class PopupDisplayRanking : public Popup {
public:
    void Describe(Fields& fields) override;
    void DisplayRank(int rankIndex, int roomIndex, RoomEntries listDatas);

private:
    Routine IEFill(int rankIndex, RoomEntries listDatas);

    Ref<RankList> ranks;
    Ref<TierBadge> badge;
    Ref<Node> tabRankUp;  // templates
    Ref<Node> tabRankDown;
    Ref<Label> textName;
    Ref<Label> textRoom;

    RoutineHandle filling;
};

}  // namespace Arena
