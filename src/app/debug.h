#pragma once

#include <string_view>

/// The services' notes to their own developers. They are silent in every build, and nothing may
/// rely on them; what a player's log should show goes to `Log`.
namespace Oru::Debug {

inline void Log(std::string_view) {}
inline void LogWarning(std::string_view) {}

}  // namespace Oru::Debug
