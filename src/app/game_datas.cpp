#include "app/game_datas.h"

#include <array>

#include "engine/render/screen.h"

namespace GameDatas {
namespace {

constexpr std::array percentGraphics{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.f};
constexpr int bestGraphics = percentGraphics.size() - 1;
constexpr Saved<int> graphicsLevel{"GraphicsLevel", bestGraphics};

}  // namespace

int GraphicsLevel() { return std::clamp(graphicsLevel(), 0, bestGraphics); }

void SetGraphicsLevel(int level) {
    if (level == GraphicsLevel()) return;
    Screen::SetResolutionScale(percentGraphics.at(level));
    graphicsLevel.Set(level);
}

}  // namespace GameDatas
