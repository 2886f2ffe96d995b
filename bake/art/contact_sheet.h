#pragma once

#include "picture.h"

struct NamedPicture {
    std::string name;
    Picture picture;
};

/// Lays the pictures out in rows, each with its name, size and pivot, and writes a PNG.
void WriteContactSheet(std::vector<NamedPicture> pictures, double zoom,
                       const std::filesystem::path& file);
