/*
 * Keeps a chip and its slider in step with GameTimer::TimeMulti, the shared speed factor. The
 * slider holds an index into the speed levels, not the factor itself. Sliding writes the factor,
 * and Update then sees that it differs from the one shown and redraws.
 */
#include "screens/flow/run/ui_game_speed_mini.h"

#include "data/balance/data_balance_features.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "play/run/game_manager.h"
#include "play/run/game_timer.h"
#include "play/run/hud/game_speed.h"

REGISTER_COMPONENT(UIGameSpeedMini);

void UIGameSpeedMini::Describe(Fields& fields) {
    fields("chip", chip)("sliderSpeed", sliderSpeed)("textTimeScale", textTimeScale);
    fields("OnClickChip", &UIGameSpeedMini::OnClickChip)("OnSlide", &UIGameSpeedMini::OnSlide);
}

void UIGameSpeedMini::OnEnable() {
    chip->SetActive(DataBalanceFeatures::IsBoostGameSpeedUnlocked());
    sliderSpeed->SetRange(0, GameSpeed::GameSpeedLevels().size() - 1);
    Refresh();
}

void UIGameSpeedMini::Update() {
    if (shownMulti != GameTimer::TimeMulti) Refresh();  // the boards have speed panels too
}

void UIGameSpeedMini::Refresh() {
    constexpr int normalLevel = 1;
    shownMulti = GameTimer::TimeMulti;
    const auto levels = GameSpeed::GameSpeedLevels();
    const auto level = std::ranges::find(levels, shownMulti);
    // A factor that is not among the levels puts the knob at index 1, while the label still tells
    // the true factor. The silent call keeps this redraw from passing through OnSlide and changing
    // the speed.
    sliderSpeed->SetValueSilently(level == levels.end() ? normalLevel : level - levels.begin());
    textTimeScale->SetText("x" + GameSpeed::GetDisplayText(shownMulti));
}

void UIGameSpeedMini::OnClickChip() {
    sliderSpeed->node->SetActive(!sliderSpeed->node->IsActive());
}

void UIGameSpeedMini::OnSlide() {
    GameTimer::TimeMulti = GameSpeed::GameSpeedLevels()[RoundToInt(sliderSpeed->Value())];
    GameManager::Instance()->EaseTimeBack();
}
