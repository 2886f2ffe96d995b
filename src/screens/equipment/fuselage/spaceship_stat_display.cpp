/*
 * Draws one stat row from finished values and passes its clicks on, without knowing which fuselage
 * or stat it shows. Setup fills the texts and both sliders; the status text, the selection and the
 * highlight are set by calls of their own. The owner must set both click callbacks, since they are
 * called unchecked.
 */
#include "screens/equipment/fuselage/spaceship_stat_display.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

REGISTER_COMPONENT(SpaceshipStatDisplay);

void SpaceshipStatDisplay::Describe(Fields& fields) {
    fields("animator", animator)("flash", flash)("statBar", statBar)("slider", slider);
    fields("sliderUpgrade", sliderUpgrade)("textLevel", textLevel)("textStat", textStat);
    fields("textPrice", textPrice)("btnUpgrade", btnUpgrade)("fxUpgrade", fxUpgrade);
    fields("OnClickStat", &SpaceshipStatDisplay::OnClickStat);
    fields("OnClickUpgrade", &SpaceshipStatDisplay::OnClickUpgrade);
}

void SpaceshipStatDisplay::Setup(const StatBar& bar, std::string level, std::string price,
                                 bool init) {
    // Has to look at `level` before the next line moves it away.
    textLevel->node->Parent()->SetActive(!level.empty());
    textLevel->SetText(std::move(level));
    textPrice->SetText(std::move(price));
    statBar->SetWidth(bar.length);
    // A fill still running ends by writing its old target, so it must stop before the new values
    // are set.
    StopRoutines();
    Fill(slider, bar.current, bar.max, init);
    Fill(sliderUpgrade, bar.upgrade, bar.max, init);
}

void SpaceshipStatDisplay::Fill(const Ref<Slider>& bar, float value, float maxValue, bool init) {
    bar->SetRange(0, maxValue);
    bar->SetValue(value);
    // The target is read back from the slider, so the fill ends on what the slider holds.
    if (init && IsLive()) Run(IERunStats(bar, bar->Value()));
}

Routine SpaceshipStatDisplay::IERunStats(Ref<Slider> bar, float value) {
    constexpr float barsPerSecond = 1;
    // The loop stops short of the target, and the routine may be stopped halfway; either way this
    // sets the exact value.
    const Finally finish([bar, value] { bar->SetValue(value); });
    // Speed is measured in whole bars, in real time: 40 of 100 takes about 0.4 seconds, whatever
    // the stat's scale.
    for (float shown = 0; shown < value; shown += bar->Max() * barsPerSecond * Time::realDelta) {
        bar->SetValue(shown);
        co_await NextFrame();
    }
}

void SpaceshipStatDisplay::SetStatStatus(std::string text) { textStat->SetText(std::move(text)); }

void SpaceshipStatDisplay::SetSelect(bool isSelect, bool isNow) {
    // With `isNow` the trigger is "None", whatever `isSelect` says.
    animator->SetTrigger(isNow ? "None" : isSelect ? "Select" : "Deselect");
}

void SpaceshipStatDisplay::Celebrate() { flash->SetTrigger("Upgraded"); }
