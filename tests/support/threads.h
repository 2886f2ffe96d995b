#pragma once

#include <filesystem>
#include <iterator>

/// The threads of this process, its own included.
inline std::ptrdiff_t Threads() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}
