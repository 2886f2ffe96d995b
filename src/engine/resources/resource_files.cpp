#include "engine/resources/resource_files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/data_folder.h"
#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

struct File {
    std::string shownName;
    fs::path location;  // empty for a file defined from a text
    std::string yaml;
    std::optional<Data> data;
};

using Index = std::map<std::string, File, std::less<>>;

void Scan(Index& index, const fs::path& folder) {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        index[fs::path(relative).replace_extension()] = {relative, entry.path()};
    }
}

Index& Files() {
    static Index& index = []() -> Index& {
        Index& found = *new Index;
        Scan(found, DataFolder() / "generated");
        Scan(found, DataFolder() / "resources");
        return found;
    }();
    return index;
}

std::string ReadWhole(const fs::path& location) {
    std::ostringstream text;
    text << std::ifstream(location).rdbuf();
    return std::move(text).str();
}

std::vector<const Data*> basesInUse;

const Data& FindBase(const Data& path) {
    const Data* data = ResourceFiles::Find(path.Text());
    if (!data) path.Fail("there is no resource '" + path.text + "'");
    if (std::ranges::count(basesInUse, data) > 0) path.Fail("'" + path.text + "' contains itself");
    return *data;
}

}  // namespace

const Data* ResourceFiles::Find(std::string_view path) {
    const auto found = Files().find(path);
    if (found == Files().end()) return nullptr;
    File& file = found->second;
    if (!file.data) {
        file.data = Data::Parse(file.location.empty() ? file.yaml : ReadWhole(file.location),
                                file.shownName);
    }
    return &*file.data;
}

ResourceFiles::Base::Base(const Data& path) : data(FindBase(path)) { basesInUse.push_back(&data); }

ResourceFiles::Base::~Base() { basesInUse.pop_back(); }

bool Resources::Exists(std::string_view path) { return Files().contains(path); }

std::vector<std::string> Resources::List(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    for (auto file = Files().lower_bound(prefix);
         file != Files().end() && file->first.starts_with(prefix); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

void Resources::AddFolder(const std::string& folder) { Scan(Files(), folder); }

void Resources::Define(const std::string& path, std::string yaml) {
    Files()[path] = {path + ".yaml", {}, std::move(yaml)};
}
