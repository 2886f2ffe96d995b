#pragma once

#include "data/save/saved.h"
#include "data/squadron.h"

/// The player's control and display settings.
namespace GameDatas {

/// The ship flies to the finger, or moves as the finger moves.
enum Control { CenterControl, OffsetControl };
enum Side { LeftSide, RightSide };

inline constexpr Saved<int> TypeControl{
    .key = "CONTROL_TYPE", .fallback = OffsetControl, .range = SavedRange::OneOf(2, OffsetControl)};
/// Where the buttons of a run are.
inline constexpr Saved<int> UILeftRight{
    .key = "UILeftRight", .fallback = LeftSide, .range = SavedRange::OneOf(2, LeftSide)};
/// The ship switches sides by itself.
inline constexpr Saved<Inverted> IsAutoTransform{"AUTO_TRANSFORM", true};

/// 0 to 5, for half to all of the screen's resolution.
int GraphicsLevel();
/// Changes the resolution for the rest of this launch.
void SetGraphicsLevel(int level);

/// Squadron 0, with the number of its fuselage's template (the id plus 1) in `idFuselage`.
Squadron CurrentSquadron();

}  // namespace GameDatas
