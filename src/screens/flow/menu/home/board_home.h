#pragma once

#include "data/home_notices.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"

class BoardRateUs;
class ButtonStage;
class HomeHints;
class HomeMap;
class HomeOffers;
class HomePopups;
class HomeSquadrons;
class ParticleSystem;
class PopupNoticeText;
class PopupSignInFirebase;

/// The menu's main board: its opening, and where its buttons lead. The map, the squadrons, the
/// hints, the offers and the automatic popups are components beside it.
class BoardHome : public BoardObject, public HomeNotices {
public:
    /// Opens a mail to support that describes this machine.
    static void SendMail();

    void Describe(Fields& fields) override;
    void Wake() override;
    void SetActive(BoardData board) override;

    void OnClickOfflineRewards();
    void OnClickQuest();

private:
    Routine IEPostChecks();
    Routine IERefreshButtons();
    void RestartPlayLight();

    void OnClickPlayTargetStage();
    void OnClickStage(ButtonStage& button);
    void OnClickPlay();
    void OnClickChallenges();
    void OnClickArena();
    void OnClickChapter();
    void OnClickDailyLogin();
    void OnClickProgressPath();
    void OnClickShop() { LeaveUnlessBlocked(BoardNames::boardShop); }
    void OnClickTournament() { LeaveUnlessBlocked(BoardNames::boardTournament); }
    void OnClickProfile() { LeaveUnlessBlocked(BoardNames::boardProfile); }
    void OnClickInventory() { LeaveUnlessBlocked(BoardNames::boardInventory); }
    void OnClickNoAds();
    void OnClickFeedback();

    static void LeaveUnlessBlocked(const char* board);
    /// Makes the popup from its template at first use.
    void ShowPopup(Ref<Node>& popup, const std::string& path);

    Ref<HomeMap> map;
    Ref<HomeSquadrons> squadrons;
    Ref<HomeHints> hints;
    Ref<HomeOffers> offers;
    Ref<HomePopups> popups;
    Ref<Node> btnLogin;
    Ref<Node> fxLogin;
    Ref<Node> btnWorld;
    Ref<Node> btnFeedback;
    Ref<Node> btnNoAds;
    Ref<Node> lockArena;
    Ref<Node> lockChallenge;
    Ref<ParticleSystem> psLightButtonPlay;
    Ref<PopupNoticeText> popupNoticeText;
    Ref<BoardRateUs> popupRateUs;
    Ref<PopupSignInFirebase> popupSignIn;

    Ref<Node> popupNoAds;
    RoutineHandle refreshing;
};
