#pragma once

#include <array>

#include "engine/behaviour.h"

class Image;
class Label;
struct SpriteFrame;

/// How one of the stage's missions went.
class MissionSumary : public Component {
public:
    enum State { DoneBefore, NewlyDone, Missed };

    void Describe(Fields& fields) override;
    /// Shows the row, with its entrance.
    void Setup(std::string name, State state);

private:
    Ref<Label> textMission;
    Ref<Label> textValue;
    Ref<Node> checkDone;
    Ref<Node> checkFail;
    Ref<Node> star;
    Ref<Image> border;
    // By state.
    std::array<const SpriteFrame*, 3> borderSprites{};
    std::array<Color, 3> allTextColors;
};
