#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/behaviour.h"

class Label;
class Slider;
class Toggle;

/// The panel on which the player picks the play speed.
class GameSpeed final : public Component {
public:
    /// The multipliers open to the player, slowest first.
    static std::span<const float> GameSpeedLevels();
    static std::string GetDisplayText(float multi);
    /// Back to normal speed, or to the one the player has asked to keep.
    static void ApplyStartSpeed();

    void Describe(Fields& fields) override;
    /// Fills the panel; with `isReset`, after applying the start speed.
    void Setup(bool isReset);

    /// The player has moved the slider to this multiplier.
    std::function<void(float)> onChange;

private:
    void OnSlide();
    void OnToggleSave();
    void ShowSpeed();

    Ref<Slider> slider;
    Ref<Label> textName;
    Ref<Label> textSpeed;
    Ref<Node> saveRow;
    Ref<Toggle> toggleSave;
};
