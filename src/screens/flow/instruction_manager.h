#pragma once

#include "platform/build_settings.h"

namespace InstructionManager {

/// A developer build skips the story, every lesson and every hint.
inline bool IgroneInstruction() { return platform::Settings().developer; }
/// It also starts with the whole campaign open.
inline bool IgroneProgress() { return IgroneInstruction(); }

}  // namespace InstructionManager
