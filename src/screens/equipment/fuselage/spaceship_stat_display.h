#pragma once

#include <functional>

#include "engine/behaviour.h"

class Animator;
class Box;
class Button;
class Label;
class Slider;

/// What the bar of a stat row shows.
struct StatBar {
    /// In pixels.
    float length = 0;
    float current = 0;
    /// Drawn behind `current`: where the next level leads.
    float upgrade = 0;
    float max = 0;
};

/// One of a fuselage's four stats, with its upgrade button.
class SpaceshipStatDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `init` a row that is on screen fills its bar from empty.
    void Setup(const StatBar& bar, std::string level, std::string price, bool init);
    void SetStatStatus(std::string text);
    void SetSelect(bool isSelect, bool isNow);
    void SetUpgradeEffect(bool active) { fxUpgrade->SetActive(active); }
    /// The flourish of a level gained.
    void Celebrate();

    std::function<void()> onClickStat;
    std::function<void()> onClickUpgrade;
    Ref<Button> btnUpgrade;

private:
    void OnClickStat() { onClickStat(); }
    void OnClickUpgrade() { onClickUpgrade(); }
    void Fill(const Ref<Slider>& bar, float value, float maxValue, bool init);
    static Routine IERunStats(Ref<Slider> bar, float value);

    Ref<Animator> animator;
    Ref<Animator> flash;
    Ref<Box> statBar;
    Ref<Slider> slider;
    Ref<Slider> sliderUpgrade;
    /// Inside a badge, which hides with an empty text.
    Ref<Label> textLevel;
    Ref<Label> textStat;
    Ref<Label> textPrice;
    Ref<Node> fxUpgrade;
};
