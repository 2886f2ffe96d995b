#pragma once

#include "engine/behaviour.h"
#include "screens/arena/arena_records.h"

class PopupNotice;
class RankLoading;

namespace Arena {

class PopupDisplayRanking;

/// Takes an arena run's score online from the result board, and then shows the player's room. A
/// player without a room is given one first.
class ArenaUploadScore : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing while nobody is signed in. However it goes, Continue is back within 10 s.
    void StartUploadScore(int score);

private:
    // The steps of an upload. Each goes on to the next, or ends the upload by returning.
    Routine IEUploadScore();
    Routine IEGetNewRoom();
    Routine IEUploadUser();
    Routine IECheckRoom();
    Routine IEUploadEntry();
    Routine IEDisplayRank();

    Routine IETimeOut();
    void OfferToTryAgain();
    void GiveUp();

    Ref<RankLoading> loading;
    Ref<PopupDisplayRanking> displayRank;
    /// The notice that the player's room has closed.
    Ref<Node> parentBackToSummary;
    Ref<PopupNotice> popupTryAgain;
    Ref<Node> btnContinue;

    int score = 0;
    platform::DateTime timeUTCNow;
    UserSave user;
};

}  // namespace Arena
