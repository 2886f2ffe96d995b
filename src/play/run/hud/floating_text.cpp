/*
 * Shows a text by taking an effect from the pool, placing it and filling its label before
 * switching it on. All callers share one line counter, so texts stack by time alone, even when
 * they are far apart.
 */
#include "play/run/hud/floating_text.h"

#include "app/pool/pooling_manager.h"
#include "engine/text/label.h"
#include "play/run/game_screen.h"

namespace {

constexpr int poolId = 90016;
constexpr float halfWidth = 1.9f;
constexpr float lineHeight = 0.55f;

/// Texts that come close together stand one above the other.
int NextLine() {
    constexpr float together = 0.3f;
    constexpr int lines = 3;
    static float lastShownAt = -together;
    static int line = 0;
    const bool follows = Time::Now() - std::exchange(lastShownAt, Time::Now()) < together;
    return line = follows ? (line + 1) % lines : 0;
}

}  // namespace

void FloatingText::Show(std::string text, Vec2 position) {
    position.y += NextLine() * lineHeight;
    // Leaves room for half the text's width: an x of 5 becomes 3.5.
    position.x = Clamp(position.x, GameScreen::Left + halfWidth, GameScreen::Right - halfWidth);
    const Ref<Node> effect = PoolingManager::GetObject(poolId, position);
    if (!effect) return;
    effect->GetInChildren<Label>(Search::All)->SetText(std::move(text));
    effect->SetActive(true);
}
