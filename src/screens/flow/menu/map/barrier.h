#pragma once

#include "engine/behaviour.h"

class Animator;
class Label;
class Skeleton;

/// The gate across a chapter that is still locked.
class Barrier : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { parentDisplayGifts->SetActive(false); }

    /// Shows it shut, with its unlock button or else the stars it takes.
    void ShowLocked(int chapter, bool canUnlock);
    /// Clears its face, and shakes.
    void BeginOpening();
    void LiftClouds();

    Ref<Node> btnUnlock;
    Ref<Skeleton> skeletonGraphic;

private:
    void OnClickShowGifts() { Restart(autoGifts, IEShowGifts()); }
    Routine IEShowGifts();
    void FillGifts(int chapter);

    Ref<Animator> barrierAnimator;
    Ref<Animator> cloudAnimator;
    Ref<Label> textChapter;
    Ref<Label> textStarUnlock;
    Ref<Node> btnGifts;
    Ref<Node> parentDisplayGifts;
    /// Its first child is the card that the others are copied from.
    Ref<Node> parentGifts;

    RoutineHandle autoGifts;
};
