/*
 * Declares the battle pass board, which joins the tier track, the point slider and the claims on
 * top of a SeasonBoard. The overrides tie it to the season's display and end, while the private
 * handlers pass taps on to claims and popups.
 */
#pragma once

#include "screens/rewards/pass/pass_claims.h"
#include "screens/rewards/pass/season_board.h"

class Button;
class DisplayRewardInformation;
class GiftBox;
class Label;
class PassTrack;
class PopupBuyGoldPass;
class Slider;

/// Runs the season's points into levels, which rise nowhere else, and hands out the tiers' gifts.
class BoardBattlePass : public SeasonBoard {
public:
    void Describe(Fields& fields) override;
    void SetActive(BoardData board) override;

private:
    void Setup();
    void ShowSeason() override;
    // A season's end leaves for the home board, just as the exit button does.
    void OnSeasonEnded() override { OnClickButtonExit(); }
    void RefreshCollectAllButton();

    Routine IERunPoint();
    Routine IERunLeg(int start, int target);
    void ShowLevel();

    void OnClickItem(int tier, bool isSilver, GiftBox& card);
    void WatchAdvert(int tier);
    void Claim(PassClaims::Lane lane, int tier);
    void OnClickCollectAll();
    void OnClickGetGoldPass();
    void OnClickButtonExit();

    Ref<PassTrack> track;
    Ref<Slider> slider;
    Ref<Label> textLevel;
    Ref<Label> textKill;
    Ref<Label> textTime;
    Ref<Button> btnGetGoldPass;
    Ref<Node> collectAllGift;
    Ref<PopupBuyGoldPass> popupBuyGoldPass;
    Ref<DisplayRewardInformation> displayRewardInformation;

    // Set from the tap until the advert reports back.
    bool isWatchingAd = false;
    // Lets Setup replace a point run that is still under way.
    RoutineHandle pointRun;
};
