#include "play/run/hud/floating_text.h"

#include "app/pool/pooling_manager.h"
#include "engine/text/label.h"
#include "play/run/game_screen.h"

void FloatingText::Show(std::string text, Vec2 position) {
    constexpr int poolId = 90016;
    constexpr float halfWidth = 1.9f;
    position.x = Clamp(position.x, GameScreen::Left + halfWidth, GameScreen::Right - halfWidth);
    const Ref<Node> effect = PoolingManager::GetObject(poolId, position);
    if (!effect) return;
    effect->GetInChildren<Label>(Search::All)->SetText(std::move(text));
    effect->SetActive(true);
}
