/*
 * Adds a graphics slider to the basic settings, filled from the game's data on opening and written
 * back on closing, each time beside the base class's own step.
 */
#include "app/game_datas.h"
#include "engine/ui/slider.h"
#include "ui/frame/popup_basic_settings.h"

/// The menu's general settings, which add the graphics level. It is applied on closing.
class PopupSettings final : public PopupBasicSettings {
public:
    void Describe(Fields& fields) override {
        PopupBasicSettings::Describe(fields);
        fields("sliderGraphics", sliderGraphics);
    }

    void OnEnable() override {
        PopupBasicSettings::OnEnable();
        // Set silently, so that filling the slider does not count as a change by the player.
        sliderGraphics->SetValueSilently(GameDatas::GraphicsLevel());
    }

    void OnClickButtonExit() override {
        // The cast drops a fraction: 1.9 is stored as 1.
        GameDatas::SetGraphicsLevel(static_cast<int>(sliderGraphics->Value()));
        PopupBasicSettings::OnClickButtonExit();
    }

private:
    Ref<Slider> sliderGraphics;
};

REGISTER_COMPONENT(PopupSettings);
