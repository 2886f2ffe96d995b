#pragma once

#include "platform/date_time.h"
#include "ui/frame/board_object.h"

class PopupCollectGifts;
class PopupNoticeText;

/// A board that watches the battle pass season, and ends it when its time is up.
class SeasonBoard : public BoardObject {
public:
    void Describe(Fields& fields) override;
    void SetActive(BoardData board) override;

protected:
    /// The time left of a span that began at `since`, as text.
    static std::string TimeLeft(platform::DateTime since, double span);
    static std::string SeasonTimeLeft();

    virtual void ShowSeason() = 0;
    virtual void OnSeasonEnded() {}

    Ref<PopupCollectGifts> popupCollectGifts;
    /// The reward popup is up for a grant that must not run twice.
    bool isCollecting = false;

private:
    Routine IECheckBattlePassSeason();
    /// Grants all that is still open.
    void EndSeason();

    Ref<PopupNoticeText> popupNotice;
    RoutineHandle checking;
};
