#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// In field pixels, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One sprite of a drawing, as its `data-` attributes ask for it.
struct SpriteRecipe {
    /// Empty when the whole file is the sprite.
    std::string id;
    int line = 0;
    std::optional<Box> box;
    std::optional<double> scale;
    std::array<double, 4> border{};
};

/// One parsed SVG file (docs/art.md).
struct Drawing {
    /// A standalone SVG document that shows `box` of one sprite.
    std::string Document(const SpriteRecipe& sprite, const Box& box) const;
    /// Changes whenever this file or one that it includes does.
    std::string Fingerprint() const;
    /// Throws when something refers to an id that does not exist.
    void CheckReferences() const;

    std::filesystem::path file;
    std::string digest;
    /// Everything it includes, directly or not, each once.
    std::vector<const Drawing*> includes;
    std::vector<SpriteRecipe> sprites;
    /// The root as a group, without its closing tag.
    std::string markup;
    std::set<std::string> ids;
    std::map<std::string, int> referenceLines;
};

/// The drawings below one folder, each parsed once. Errors are thrown and name the file and line.
class DrawingLibrary {
public:
    explicit DrawingLibrary(std::filesystem::path root) : root(std::move(root)) {}

    /// The files to bake at or below `path`, sorted. A file's ".svg" may be left out.
    std::vector<const Drawing*> Sources(const std::filesystem::path& path);
    /// Such as "enemies/gunship".
    std::string NameOf(const Drawing& drawing) const;

private:
    const Drawing& Load(const std::filesystem::path& file);
    void Include(Drawing& drawing, const std::string& href, int line);

    std::filesystem::path root;
    std::map<std::filesystem::path, Drawing> drawings;
};

[[noreturn]] void FailAt(const std::filesystem::path& file, int line, const std::string& what);
