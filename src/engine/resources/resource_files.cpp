#include "engine/resources/resource_files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <ranges>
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

/// A file's data, and the length of the text it was parsed from.
struct Parsed {
    Data data;
    int64_t length = 0;
};

Parsed ReadAndParse(const fs::path& location, const std::string& yaml,
                    const std::string& shownName) {
    const std::string text = location.empty() ? yaml : ReadWhole(location);
    return {Data::Parse(text, shownName), std::ssize(text)};
}

/// The names of other files that a file's templates extend or name (`@path`), which building them
/// will read.
void AppendNamed(const Data& data, std::vector<std::string>& named) {
    if (data.key == "extends" && data.IsScalar()) named.push_back(data.text);
    if (data.IsScalar() && data.text.starts_with('@')) named.push_back(data.text.substr(1));
    for (const Data& item : data.items) AppendNamed(item, named);
}

/// A file's text read and parsed on the parser's thread, or by the `Find` that wants it first.
struct Parsing : AheadJob {
    fs::path location;
    std::string yaml;
    const std::string* shownName;
    std::optional<Parsed> parsed;
    std::exception_ptr fault;

    void Do() override;
    void Wait() { Finish(); }
    /// Throws what the parse threw.
    Parsed Take() {
        Finish();
        if (fault) std::rethrow_exception(fault);
        return *std::move(parsed);
    }
};

/// Guards what the parser's thread reads and starts: the index's entries, and whether each file
/// is parsed or being parsed. Never held while a parse is waited for.
std::mutex shared;

struct File {
    std::string shownName;
    fs::path location;  // empty for a file defined from a text
    std::string yaml;
    std::optional<Data> data;
    int64_t length = 0;  // of its text, once parsed
    std::shared_ptr<Parsing> ahead;
    std::optional<int64_t> writtenSize;

    void Parse() {
        std::shared_ptr<Parsing> parsing;
        {
            const std::scoped_lock lock(shared);
            if (data) return;
            // Taken even if it throws, so that the next `Find` reads the file itself.
            parsing = std::exchange(ahead, {});
        }
        Parsed parsed = parsing ? parsing->Take() : ReadAndParse(location, yaml, shownName);
        const std::scoped_lock lock(shared);
        data = std::move(parsed.data);
        length = parsed.length;
        ahead.reset();  // asked for by the parser's thread meanwhile
    }
    /// With `shared` held. `next` puts it before all that waits.
    void ParseAhead(bool next = false);
};

using Index = std::map<std::string, File, std::less<>>;

/// Adds a file, or replaces one once nothing reads it ahead.
void Put(Index& index, const std::string& path, File file) {
    std::shared_ptr<Parsing> parsing;
    {
        const std::scoped_lock lock(shared);
        if (const auto known = index.find(path); known != index.end())
            parsing = known->second.ahead;
    }
    if (parsing) parsing->Wait();
    const std::scoped_lock lock(shared);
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

/// With `shared` held.
void AskToParse(std::string_view path, bool next = false) {
    if (const auto found = Files().find(path); found != Files().end()) {
        found->second.ParseAhead(next);
    }
}

WorkAhead& Parser() {
    static WorkAhead parser;
    return parser;
}

void File::ParseAhead(bool next) {
    if (data || ahead) return;
    ahead = std::make_shared<Parsing>();
    ahead->location = location;
    ahead->yaml = yaml;
    ahead->shownName = &shownName;
    next ? Parser().AskNext(ahead) : Parser().Ask(ahead);
}

void Parsing::Do() {
    std::vector<std::string> named;
    try {
        parsed = ReadAndParse(location, yaml, *shownName);
        AppendNamed(parsed->data, named);
    } catch (const DataError&) {
        fault = std::current_exception();
    }
    // What they name comes next, so that building them finds it parsed too.
    const std::scoped_lock lock(shared);
    for (const std::string& path : named | std::views::reverse) AskToParse(path, true);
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

namespace {

int64_t WrittenSizeOfBases(const Data& data) {
    int64_t size = 0;
    if (const Data* extends = data.Find("extends"); extends && extends->IsScalar()) {
        size += ResourceFiles::WrittenSize(extends->text);
    }
    for (const Data& item : data.items) size += WrittenSizeOfBases(item);
    return size;
}

}  // namespace

int64_t ResourceFiles::WrittenSize(std::string_view path) {
    const auto found = Files().find(path);
    if (found == Files().end()) return 0;
    File& file = found->second;
    if (file.writtenSize) return *file.writtenSize;
    file.writtenSize = 0;  // while its bases are counted, so that one that extends itself ends
    try {
        file.Parse();
        file.writtenSize = file.length + WrittenSizeOfBases(*file.data);
    } catch (const DataError&) {
        // Reading it tells what is wrong.
    }
    return *file.writtenSize;
}

void ResourceFiles::ParseAhead(std::span<const std::string> paths) {
    Files();  // scanned before the lock is taken
    const std::scoped_lock lock(shared);
    for (const std::string& path : paths) AskToParse(path);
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
