#pragma once

#include "engine/behaviour.h"

class Barrier;
class ButtonStage;
class Image;
class Label;
class StageRoute;
class PopupCollectGifts;

/// One page of the home map: a world, its ten stages and, while it is locked, its barrier.
class Chapter : public Component {
public:
    enum class State { Locked, Unlockable, Unlocked };

    /// A barrier is opening, and the home board takes no taps.
    static inline bool IsUnlockingAny = false;
    static State StateOf(int chapter);

    void Describe(Fields& fields) override;
    void OnDisable() override;

    /// Once, before anything else.
    void Build(int index, const std::function<void(ButtonStage&)>& onClickStage);
    /// Shows the chapter as the save has it.
    void Refresh();

    std::vector<Ref<ButtonStage>> stages;
    Ref<Barrier> barrier;
    Ref<PopupCollectGifts> popupCollectGifts;
    /// Runs as soon as the save has the chapter unlocked.
    std::function<void()> unlockEvent;

private:
    void SetUnlockState(State state);
    void OnClickUnlock();
    Routine IEUnlock();
    void GrantGifts();
    void CommitUnlock();
    void EndUnlock();

    Ref<StageRoute> stageRoute;
    Ref<Image> sky;
    Ref<Image> world;
    Ref<Label> textChapter;
    Ref<Label> textName;
    Ref<Label> textStars;
    Ref<Image> fillStars;
    Ref<Node> fxOpen;

    int chapterIndex = 0;
    bool isUnlocking = false;
    // Steps of the unlock
    bool isOpened = false;
    bool isEnded = false;
    bool areGiftsClosed = false;
};
