#pragma once

#include <string>

/// The name of a stage's level, 0 to 2.
std::string GetTextLevel(int level);
/// "Stage 12 [Hard]", as rich text, for the campaign run that is set up.
std::string GetStageStringHeader();
