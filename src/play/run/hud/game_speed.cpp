/*
 * Turns a slider position into the play speed, and keeps that speed for later runs if the player
 * asks. The slider's whole numbers are indices into `baseLevels`, while `GameTimer::TimeMulti` and
 * the saved value hold the multiplier itself; NearestLevel leads from a multiplier back to its
 * index. Setup fills the panel from these values, and OnSlide writes them and tells the listener.
 */
#include "play/run/hud/game_speed.h"

#include <array>

#include "app/language/language_manager.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "play/run/game_timer.h"

namespace {

constexpr std::array baseLevels{0.8f, 1.f, 1.2f, 1.5f, 1.8f};
constexpr float topLevelShownAs = 2;
constexpr int topLevelStage = 50;
constexpr int topLevelRarity = 3;
/// A player who has changed the speed this often is offered to keep it.
constexpr int changesBeforeSaving = 5;

constexpr Saved<int> changeCount{.key = "GAME_SPEED_CHANGE_COUNT", .range = SavedRange::amount};
/// 0 while none is kept.
constexpr Saved<float> savedSpeed{.key = "GAME_SPEED_SAVED", .range = {.lowest = 0}};

bool OwnsRareItem(const DataSaveEquipments::Items& catalogue) {
    return std::ranges::any_of(catalogue, [](const auto& entry) {
        return entry.second.rarity >= topLevelRarity && DataSaveEquipments::IsOwned(entry.first);
    });
}

bool IsTopLevelUnlocked() {
    // One of the three is enough. The catalogues are searched only when the stage and the
    // purchases have not settled it.
    return DataSavePlay::StageTarget() >= topLevelStage || DataSaveShop::IsPurchasedAnyIAP() ||
           OwnsRareItem(DataSaveEquipments::DefaultDatas()) ||
           OwnsRareItem(DataSaveEquipments::DefaultSpaceshipDatas());
}

int NearestLevel(float multi) {
    const auto levels = GameSpeed::GameSpeedLevels();
    const auto gap = [multi](float level) { return std::abs(level - multi); };
    // Looks at the open levels only, so a saved 1.8 falls to 1.5 while the top one is locked. The
    // index fits `baseLevels` too, as the open levels are its front part.
    return static_cast<int>(std::ranges::min_element(levels, {}, gap) - levels.begin());
}

bool CanSave() { return changeCount() >= changesBeforeSaving; }

}  // namespace

std::span<const float> GameSpeed::GameSpeedLevels() {
    // The negated bool counts as 1 while the top level is locked: 5 - 1 leaves the levels up to
    // 1.5.
    return std::span(baseLevels).first(baseLevels.size() - !IsTopLevelUnlocked());
}

std::string GameSpeed::GetDisplayText(float multi) {
    // An exact match will do, because the multipliers set here are taken from the table itself.
    // The top level, 1.8, reads as 2.0.
    return ToText(multi == baseLevels.back() ? topLevelShownAs : multi, "0.0");
}

void GameSpeed::ApplyStartSpeed() {
    GameTimer::RawTimeScale = 1;
    const bool isKept = CanSave() && savedSpeed() > 0;
    GameTimer::TimeMulti = isKept ? baseLevels[NearestLevel(savedSpeed())] : 1;
}

void GameSpeed::Describe(Fields& fields) {
    fields("slider", slider)("textName", textName)("textSpeed", textSpeed);
    fields("saveRow", saveRow)("toggleSave", toggleSave);
    fields("OnSlide", &GameSpeed::OnSlide)("OnToggleSave", &GameSpeed::OnToggleSave);
}

void GameSpeed::Setup(bool isReset) {
    if (isReset) ApplyStartSpeed();
    slider->SetValueSilently(0);  // so that a narrower range cannot count as the player's change
    slider->SetRange(0, GameSpeedLevels().size() - 1);
    slider->SetValueSilently(NearestLevel(GameTimer::TimeMulti));
    toggleSave->SetOnSilently(savedSpeed() > 0);
    ShowSpeed();
}

void GameSpeed::OnSlide() {
    GameTimer::TimeMulti = baseLevels.at(RoundToInt(slider->Value()));
    // Counted before ShowSpeed, so that the fifth change brings up the save row at once.
    changeCount.Add(1);
    // Makes a kept speed follow the slider; with the toggle off it writes 0.
    OnToggleSave();
    ShowSpeed();
    if (onChange) onChange(GameTimer::TimeMulti);
}

void GameSpeed::OnToggleSave() { savedSpeed.Set(toggleSave->IsOn() ? GameTimer::TimeMulti : 0); }

void GameSpeed::ShowSpeed() {
    const int level = NearestLevel(GameTimer::TimeMulti);
    textName->SetText(language::LanguageManager::GetText(Format("txt_speed_lv{0}", level + 1)));
    textSpeed->SetText("x" + GetDisplayText(GameTimer::TimeMulti));
    saveRow->SetActive(CanSave());
}

REGISTER_COMPONENT(GameSpeed);
