#pragma once

#include "engine/behaviour.h"

class ButtonStage;
class Chapter;
class HomeHints;
class HomeSquadrons;
class Label;
class Pager;
class ParticleSystem;
class PopupCollectGifts;

/// The home board's pages of chapters: which stage is selected, which page shows, and the
/// guidance to the next barrier.
class HomeMap : public Component {
public:
    /// A chapter picked on the chapter board, to be shown next; -1 for none.
    static inline int ChapterSelect = -1;

    void Describe(Fields& fields) override;

    /// Shows the campaign as the save has it.
    void Init();
    void SelectStage(int stage);
    void MarkLocked(const ButtonStage& button);
    int CurrentStage() const { return currentStage; }

    std::function<void(ButtonStage&)> onClickStage;

private:
    void BuildPages(int firstPage);
    Routine IEShowPage(bool isAtTarget);
    void ShowPickedChapter();
    void ScrollTo(int page);
    void OnSelectionChange(int page);
    void UpdateArrows();
    void GuideToNextChapter();
    void GuideToBarrier(const Chapter& chapter);
    void OnClickArrow(int pages);

    /// The map has been shown in this launch.
    static inline bool first = false;

    Ref<HomeHints> hints;
    Ref<HomeSquadrons> squadrons;
    Ref<Pager> scrollSnap;
    std::vector<Ref<Chapter>> chapters;
    Ref<Node> arrowLeft;
    Ref<Node> arrowRight;
    Ref<Node> fxSlide;
    Ref<ParticleSystem> fxChangeChapters;
    Ref<Node> fxStageTarget;
    Ref<Node> fxCantOpenStage;
    Ref<Label> textPlayTargetStage;
    Ref<PopupCollectGifts> popupCollectGifts;

    int currentStage = -1;
    RoutineHandle showing;
};
