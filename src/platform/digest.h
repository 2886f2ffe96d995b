#pragma once

#include <string>
#include <string_view>

namespace platform {

/// 32 hex digits that stand for `text` and cannot be turned back into it.
std::string Digest(std::string_view text);
/// Bytes from the system's secure source. They take nothing from the game's random numbers.
std::string RandomBytes(std::size_t count);

}  // namespace platform
