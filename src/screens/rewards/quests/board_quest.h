#pragma once

#include <array>
#include <optional>

#include "data/gift.h"
#include "screens/rewards/quests/quest_rules.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"

class Image;
class Label;
class PopupCollectGifts;
class QuestElement;
class ScrollView;
struct QuestList;
struct SpriteFrame;

/// Lists the daily or the weekly quests. Any claim button claims all that its tab has ready.
class BoardQuest : public BoardObject, public QuestRules {
public:
    /// Opens it on the daily tab, in place of the board that its exit then leads back to.
    static void OpenFrom(const std::string& board);

    void Describe(Fields& fields) override;
    void Wake() override;
    void SetActive(BoardData board) override;
    void OnDisable() override { FinishClaim(); }

private:
    enum Tab : int { Daily, Weekly };

    const QuestList& List() const;
    void OnClickTab(int indexTab);
    void UpdateSelectTab();
    void SetupRow(QuestElement& row, int quest);
    /// Row i shows quest i + 1.
    Ref<QuestElement> FindQuestElement(int quest) const;

    void OnClickGo(int quest);
    void OnClickClaim(QuestElement& tapped);
    Routine IEReward(Ref<QuestElement> anchor);
    /// Tells the other boards of a claim once its show is over or cut short.
    void FinishClaim();
    void OnClickButtonExit();

    static inline std::string returnBoardName = BoardNames::boardEvents;

    Ref<Label> textHeader;
    std::array<Ref<Image>, 2> tabImages;
    /// Unselected, selected.
    std::array<const SpriteFrame*, 2> tabSprites{};
    Ref<ScrollView> scrollRect;
    Ref<Node> parentQuests;
    Ref<QuestElement> questElementBig;
    Ref<PopupCollectGifts> popupCollectGifts;

    int tab = Daily;
    /// What the claim under way granted, until its popup shows it.
    std::optional<std::vector<Gift>> claimed;
    RoutineHandle rewarding;
};
