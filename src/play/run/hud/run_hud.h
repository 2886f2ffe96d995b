#pragma once

#include "engine/behaviour.h"

class Button;
class Image;
class Label;

/// A round button whose skill has charges. The skill itself shows it and keeps it up to date.
struct HudButton {
    void Describe(Fields& fields);

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Label> count;
    /// Darkens the button while it cannot be used.
    Ref<Node> cover;
};

/// What lies over the fight. It keeps the counters and the side of the buttons; the ship's parts
/// keep their own pieces of it.
class RunHud final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    Ref<Node> btnTransform;
    HudButton overdrive;
    HudButton talent;
    /// Points at the fuselage skill's button.
    Ref<Node> fxFocusFuselageSkill;

private:
    /// A number that runs up to its value, swelling while it does.
    struct Counter {
        void Describe(Fields& fields);
        void Show(int value);

        Ref<Label> label;
        Ref<Node> icon;
        int shown = 0;
    };

    void PlaceButtons();

    /// Reddens the edges of the screen, and hides itself.
    Ref<Node> fxHurt;
    Counter gold;
    Counter score;
    Ref<Node> scorePanel;
    /// The column of buttons.
    Ref<Node> buttons;
    float leftX = 0;
};
