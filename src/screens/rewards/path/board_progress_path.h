#pragma once

#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"

class Box;
class DisplayRewardInformation;
class Label;
class PopupNoticeText;
class ScrollView;

/// Draws the progress path from the bottom up. It credits no node: `ProgressPathChecker` does.
class BoardProgressPath : public BoardObject {
public:
    /// Where the exit leads, once.
    static inline std::string backBoard = BoardNames::boardHome;

    /// Leaves that board for the path, whose exit then leads back to it.
    static void OpenFrom(const std::string& boardName);

    void Describe(Fields& fields) override;
    void SetActive(BoardData board) override;

private:
    void SetupNodes();
    void ShowXP();
    void OnBuyXpNode(int pathNode);
    void OnClickButtonExit();

    Ref<Node> parentNodes;
    /// Rides on the end of the filled bar.
    Ref<Box> target;
    Ref<Box> bgProgress;
    Ref<Box> progress;
    Ref<Label> textProgressXP;
    Ref<ScrollView> scrollRect;
    Ref<PopupNoticeText> popupConfirmBuy;
    Ref<DisplayRewardInformation> displayRewardInformation;
    /// From one node to the next.
    float step = 500;
};
