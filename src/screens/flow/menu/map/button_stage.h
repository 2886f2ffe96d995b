#pragma once

#include "engine/behaviour.h"

class Image;
class Label;
struct SpriteFrame;

/// One stage on the chapter map.
class ButtonStage : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows the stage as the save has it.
    void Refresh();

    int stage = 0;
    std::function<void(ButtonStage&)> onClick;
    /// The way on to the next stage, lit and dark. A chapter's last stage has none.
    Ref<Node> uiLine;
    Ref<Node> uiLineOff;

private:
    void OnClick() { onClick(*this); }
    void ShowStars(bool isOpen);

    /// Locked, locked with a boss, open, open with a boss, the furthest.
    std::array<const SpriteFrame*, 5> allStageSprites{};
    Ref<Image> icon;
    Ref<Image> imageBoss;
    Ref<Label> textStage;
    Ref<Node> padlock;
    /// A child for each level, each with a child for each star, whose first child is the lit star.
    Ref<Node> parentStars;
};
