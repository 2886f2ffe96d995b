#pragma once

#include "engine/behaviour.h"
#include "screens/arena/arena_records.h"

class Label;
class PopupNotice;
class PopupQuickPlay;
class RankLoading;

namespace Arena {

class PopupSummaryRank;
class RankList;
class TierBadge;

/// The league view of the arena board: the player's tier, their room and the season's clock.
class ArenaSummary : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// The arena is shut: these checks always end at a notice that leads home.
    void StartCheckArena();
    /// The way in, which only a developer takes. It closes the player's season if that is over.
    void OnLogInArena();
    static void Quit();

private:
    void CheckServerConnection();
    void OfferToTryAgain();

    Routine IELogIn();
    Routine IELoadRoom(UserSave user, platform::DateTime timeUTCNow);
    Routine IECloseSeason(UserSave user, RoomEntries listPDatas);
    Routine IEDisplayRank(int roomId, RoomEntries listPDatas);
    Routine UpdateTimer(platform::DateTime now, platform::DateTime end);

    void SetBoardEmpty();
    void SetIcons(int rankIndex);
    void SetTexts(int rankIndex);
    void SetMedals();
    void SetDisplayFirstPlay();

    void OnClickPlay();
    void StartRun();

    Ref<RankLoading> loading;
    Ref<PopupQuickPlay> popupQuickPlay;
    Ref<PopupNotice> popupNoInternet;
    Ref<PopupNotice> popupTryAgain;
    Ref<PopupNotice> popupServerMaintenance;
    Ref<PopupSummaryRank> popupSummaryRank;
    /// The player's tier is in the middle, between its neighbours.
    std::vector<Ref<TierBadge>> iconRenderers;
    Ref<Label> textName;
    Ref<Label> textDesc;
    Ref<Label> textTime;
    Ref<Label> textRoom;
    Ref<Label> textMedal;
    Ref<Node> requiredPlayFirst;
    Ref<RankList> ranks;

    int currentRank = 0;
    int currentMap = 0;
};

}  // namespace Arena
