#pragma once

#include "engine/behaviour.h"

namespace RedDotUtil {

/// Shows or hides the host's child "Dot". A host without one gets it, centred `offset` from its
/// top right corner.
void SetDot(const Ref<Node>& host, bool show, Vec2 offset = {-14, -14}, float scale = 1);

}  // namespace RedDotUtil
