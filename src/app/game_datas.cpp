/*
 * Turns the graphics level into a resolution scale, and hands out the current squadron in template
 * numbering.
 */
#include "app/game_datas.h"

#include <array>

#include "data/save/data_save_equipments.h"
#include "engine/render/screen.h"

namespace GameDatas {
namespace {

constexpr std::array percentGraphics{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.f};
constexpr int bestGraphics = percentGraphics.size() - 1;
constexpr Saved<int> graphicsLevel{
    .key = "GraphicsLevel", .fallback = bestGraphics, .range = {0, bestGraphics}};

}  // namespace

int GraphicsLevel() { return graphicsLevel(); }

void SetGraphicsLevel(int level) {
    if (level == GraphicsLevel()) return;
    // Level 2 gives a scale of 0.7. `at` throws on a level outside 0 to 5, before anything is
    // saved.
    Screen::SetResolutionScale(percentGraphics.at(level));
    graphicsLevel.Set(level);
}

Squadron CurrentSquadron() {
    // Works on a copy, so the stored squadron keeps its own id.
    Squadron squadron = *DataSaveEquipments::GetSquadrons()[0];
    squadron.idFuselage = SaturatedSum(squadron.idFuselage, 1);
    return squadron;
}

}  // namespace GameDatas
