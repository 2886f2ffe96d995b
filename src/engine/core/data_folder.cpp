/*
 * Finds the folder through Linux's /proc/self/exe, whatever the working directory.
 */
#include "engine/core/data_folder.h"

const std::filesystem::path& DataFolder() {
    static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "data";
    return folder;
}
