/*
 * Draws health as numbers, a bar and a low-health warning whenever OnHpChanged is called, while
 * Update slides a second bar down towards the first.
 */
#include "play/ship/player_health_bar.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "play/run/base_health.h"

namespace {

constexpr float weakShare = 0.3f;
/// Of the bar's length, a second.
constexpr float trailSpeed = 0.35f;

}  // namespace

void PlayerHealthBar::Describe(Fields& fields) {
    fields("hpProgress", hpProgress)("hpTrail", hpTrail)("weakObj", weakObj);
    fields("textHealthPoint", textHealthPoint);
}

void PlayerHealthBar::Update() {
    // After a fall from 1 to 0.3 the trail needs 0.7 / 0.35 = 2 seconds to catch up. A heal lifts
    // it at once, as the trail is never left below the bar.
    hpTrail->amount = std::max(hpProgress->amount, hpTrail->amount - trailSpeed * Time::realDelta);
}

void PlayerHealthBar::OnHpChanged(BaseHealth& health) {
    // A ship that still flies never reads 0.
    const int shown = std::max(static_cast<int>(health.currentHp), health.IsAlive() ? 1 : 0);
    for (const auto& text : textHealthPoint) text->SetText(std::to_string(shown));
    hpProgress->amount = health.Share();
    weakObj->SetActive(health.IsAlive() && health.Share() <= weakShare);
}

REGISTER_COMPONENT(PlayerHealthBar);
