#pragma once

#include <string>

namespace UpgradeStarLabel {

/// The rich text of a button that raises an item to that star.
std::string Get(int targetStar);

}  // namespace UpgradeStarLabel
