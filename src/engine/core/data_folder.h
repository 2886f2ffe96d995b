#pragma once

#include <filesystem>

/// The `data` folder beside the program: resources, baked art, sound and texts. Read-only.
const std::filesystem::path& DataFolder();
