/*
 * Runs the gold and score counters over the fight and puts the column of buttons on the player's
 * chosen side. Update hands each counter its target every frame, and the counter closes the gap
 * step by step. Events bring up the hurt effect and place the buttons anew after a pause.
 */
#include "play/run/hud/run_hud.h"

#include "app/events.h"
#include "app/game_datas.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/run/data_collect.h"
#include "play/run/game_setup.h"

void HudButton::Describe(Fields& fields) {
    fields("button", button)("icon", icon)("count", count)("cover", cover);
}

void RunHud::Counter::Describe(Fields& fields) { fields("label", label)("icon", icon); }

void RunHud::Counter::Show(int value) {
    constexpr int framesToCatchUp = 8;
    constexpr float swollen = 1.25f;
    // A value that falls below `shown` leaves the old number standing.
    const bool isCounting = shown < value;
    // Comes before the return, so that the icon can shrink back once the count is done.
    icon->SetLocalScale(Lerp(icon->LocalScale().x, isCounting ? swollen : 1, 0.3f));
    if (!isCounting) return;
    // An eighth of the gap, but at least 1 so that it arrives: 80 behind moves by 10, 5 behind by
    // 1.
    shown += std::max(1, (value - shown) / framesToCatchUp);
    label->SetText(ToText(shown, "N0"));
}

void RunHud::Describe(Fields& fields) {
    fields("btnTransform", btnTransform)("overdrive", overdrive)("talent", talent);
    fields("fxFocusFuselageSkill", fxFocusFuselageSkill)("buttons", buttons);
    fields("gold", gold)("score", score)("scorePanel", scorePanel)("fxHurt", fxHurt);
}

void RunHud::Start() {
    scorePanel->SetActive(GameSetup::GameMode == GameMode::Arena);
    // Read before PlaceButtons can move the column; the right side is its mirror image.
    leftX = buttons->LocalPosition().x;
    PlaceButtons();
    // The side is chosen in the pause board's settings.
    Events::Listen(EventID::ResumeGameEvent, this, &RunHud::PlaceButtons);
    Events::Listen(EventID::OnPlayerTakeDamage, this, [this] { fxHurt->SetActive(true); });
}

void RunHud::Update() {
    gold.Show(DataCollect::Gold);
    score.Show(DataPlayArena::ArenaPoint);
}

void RunHud::PlaceButtons() {
    const bool isLeft = GameDatas::UILeftRight() == GameDatas::LeftSide;
    buttons->SetLocalPosition({isLeft ? leftX : -leftX, buttons->LocalPosition().y});
}

REGISTER_COMPONENT(RunHud);
