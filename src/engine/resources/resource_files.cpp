#include "engine/resources/resource_files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/data_folder.h"
#include "engine/core/work_ahead.h"
#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& location) {
    std::ostringstream text;
    text << std::ifstream(location).rdbuf();
    return std::move(text).str();
}

/// A file's text read and parsed on the parser's thread, or by the `Find` that wants it first.
struct Parsing : AheadJob {
    fs::path location;
    std::string yaml;
    const std::string* shownName;
    std::optional<Data> data;
    std::exception_ptr fault;

    void Do() override {
        try {
            data = Data::Parse(location.empty() ? yaml : ReadWhole(location), *shownName);
        } catch (const DataError&) {
            fault = std::current_exception();
        }
    }
    void Wait() { Finish(); }
    /// Throws what the parse threw.
    Data Take() {
        Finish();
        if (fault) std::rethrow_exception(fault);
        return *std::move(data);
    }
};

struct File {
    std::string shownName;
    fs::path location;  // empty for a file defined from a text
    std::string yaml;
    std::optional<Data> data;
    std::shared_ptr<Parsing> ahead;

    void Parse() {
        if (data) return;
        if (ahead) {
            // Taken even if it throws, so that the next `Find` reads the file itself.
            const std::shared_ptr<Parsing> parsing = std::exchange(ahead, {});
            data = parsing->Take();
        } else {
            data = Data::Parse(location.empty() ? yaml : ReadWhole(location), shownName);
        }
    }
};

using Index = std::map<std::string, File, std::less<>>;

/// Adds a file, or replaces one once nothing reads it ahead.
void Put(Index& index, const std::string& path, File file) {
    if (const auto known = index.find(path); known != index.end() && known->second.ahead) {
        known->second.ahead->Wait();
    }
    index[path] = std::move(file);
}

void Scan(Index& index, const fs::path& folder) {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        Put(index, fs::path(relative).replace_extension(), {relative, entry.path()});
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

WorkAhead& Parser() {
    static WorkAhead parser;
    return parser;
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
    file.Parse();
    return &*file.data;
}

void ResourceFiles::ParseAhead(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        const auto found = Files().find(path);
        if (found == Files().end()) continue;
        File& file = found->second;
        if (file.data || file.ahead) continue;
        file.ahead = std::make_shared<Parsing>();
        file.ahead->location = file.location;
        file.ahead->yaml = file.yaml;
        file.ahead->shownName = &file.shownName;
        Parser().Ask(file.ahead);
    }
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
    Put(Files(), path, {path + ".yaml", {}, std::move(yaml)});
}
