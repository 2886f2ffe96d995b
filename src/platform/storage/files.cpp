#include "platform/storage/files.h"

#include <fstream>
#include <map>
#include <sstream>

namespace platform::Files {
namespace {

constexpr std::size_t fullLogBytes = 500'000;

std::filesystem::path dataFolder;
std::map<std::string, std::string> inMemory;

bool Put(const std::filesystem::path& path, std::string_view content, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    file << content;
    file.close();
    return file.good();
}

}  // namespace

void SetFolder(const std::filesystem::path& folder) { dataFolder = folder; }

const std::filesystem::path& Folder() { return dataFolder; }

std::optional<std::string> Read(const std::string& name) {
    if (dataFolder.empty()) {
        const auto found = inMemory.find(name);
        return found == inMemory.end() ? std::nullopt : std::optional(found->second);
    }
    const std::ifstream file(dataFolder / name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool Write(const std::string& name, std::string_view content) {
    if (dataFolder.empty()) {
        inMemory[name] = content;
        return true;
    }
    const auto draft = dataFolder / (name + ".new");
    std::error_code error;
    if (!Put(draft, content, std::ios::trunc)) {
        std::filesystem::remove(draft, error);
        return false;
    }
    std::filesystem::rename(draft, dataFolder / name, error);
    return !error;
}

bool AppendLine(const std::string& name, std::string_view line) {
    const std::string text = std::string(line) + '\n';
    if (dataFolder.empty()) {
        std::string& log = inMemory[name];
        if (log.size() >= fullLogBytes) {
            log.clear();
        }
        log += text;
        return true;
    }
    const auto path = dataFolder / name;
    std::error_code error;
    if (std::filesystem::file_size(path, error) >= fullLogBytes && !error) {
        std::filesystem::rename(path, dataFolder / (name + ".old"), error);
    }
    return Put(path, text, std::ios::app);
}

}  // namespace platform::Files
