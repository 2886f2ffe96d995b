#pragma once

/// The levels of the stage that the run setup holds.
namespace StageLevels {

/// The stage has been reached, and the level before this one has a star.
bool IsOpen(int level);
/// Leaves the menu for the stage, on the level chosen.
void Launch();

}  // namespace StageLevels
