/*
 * Offers two commands: one bakes all the art into a folder of packs and an index, the other puts
 * chosen sprites on a contact sheet. Both find drawings through a DrawingLibrary and have the
 * SpriteCache bake them before they ask it for sprites. The library owns the drawings, so it has
 * to outlive the pointers it hands out.
 */
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "sprite_cache.h"

namespace fs = std::filesystem;

namespace {

/// Leaves in `output` the packs in use and an index with a line for each sprite.
void Bake(const fs::path& art, const fs::path& output) {
    DrawingLibrary library(art);
    const SpriteCache cache;
    const auto drawings = library.Sources("");
    cache.Bake(drawings);

    fs::create_directories(output);
    std::set<fs::path> inUse{output / "index"};
    std::string index;
    for (const Drawing* drawing : drawings) {
        const fs::path pack = cache.Pack(*drawing);
        const fs::path copy = output / pack.filename();
        // A pack is named after the fingerprint of its sources, so a copy that exists needs no
        // comparison.
        if (!fs::exists(copy)) WriteWhole(copy, ReadWhole(pack));
        inUse.insert(copy);
        for (const PackedSprite& sprite : cache.Sprites(*drawing)) {
            // A line holds the pack's file name, the sprite's numbers and its full name, such as
            // "enemies/gunship/wing" for the group "wing".
            index += fmt::format("{} {} {}{}\n", pack.filename().string(), sprite.Figures(),
                                 library.NameOf(*drawing), sprite.suffix);
        }
    }
    // An unchanged index is not rewritten. A missing file also reads as empty, so an empty index
    // is written in any case to make sure the file exists.
    if (index.empty() || ReadWhole(output / "index") != index) WriteWhole(output / "index", index);
    // Runs last, so old packs go only once the index no longer names them. Everything else in the
    // folder goes too, so it must hold nothing but baked output.
    for (const auto& entry : fs::directory_iterator(output)) {
        if (!inUse.contains(entry.path())) fs::remove(entry.path());
    }
}

/// That of the project this program was built in.
fs::path FindArtFolder() {
    // Climbs from the executable: /p/build/tool tries /p/build, then /p. At the filesystem root it
    // gives up, and the path relative to the working directory is used.
    for (fs::path folder = fs::canonical("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets/art")) return folder / "assets/art";
    }
    return "assets/art";
}

void MakeSheet(const std::vector<std::string>& paths, double zoom, const fs::path& output) {
    DrawingLibrary library(FindArtFolder());
    const SpriteCache cache;
    std::vector<NamedPicture> pictures;
    for (const std::string& path : paths) {
        const auto drawings = library.Sources(path);
        if (drawings.empty()) throw std::runtime_error("no sprites in assets/art/" + path);
        cache.Bake(drawings);
        for (const Drawing* drawing : drawings) {
            for (const PackedSprite& sprite : cache.Sprites(*drawing)) {
                // The name is the file's stem and the sprite's suffix, without the folders.
                pictures.push_back({drawing->file.stem().string() + sprite.suffix,
                                    cache.Unpack(*drawing, sprite)});
            }
        }
    }
    WriteContactSheet(std::move(pictures), zoom, output);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the SVG files of assets/art into sprites.");
    app.require_subcommand(1);
    std::string art;
    std::string output = "sheet.png";
    std::vector<std::string> paths;
    double zoom = 1;

    CLI::App* bake = app.add_subcommand("bake", "Bake everything for the game");
    bake->add_option("art", art, "The folder of sources")->required();
    bake->add_option("output", output, "The folder to fill")->required();
    bake->callback([&] { Bake(art, output); });

    CLI::App* sheet = app.add_subcommand("sheet", "Make a contact sheet");
    sheet->add_option("paths", paths, "Folders or files below assets/art")->required();
    sheet->add_option("-o,--output", output, "The PNG file to write");
    sheet->add_option("--zoom", zoom, "Sheet pixels per field pixel")->check(CLI::PositiveNumber);
    sheet->callback([&] { MakeSheet(paths, zoom, output); });

    try {
        // The callbacks run in here, so the variables they capture must still be in scope, and
        // what Bake or MakeSheet throws reaches the handler below. The macro itself answers bad
        // arguments.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
