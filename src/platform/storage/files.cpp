/*
 * Reads and writes named files in the data folder, or in a map while no folder is set. Whole files
 * are replaced through a draft, while logs grow line by line and turn over when full. A mutex
 * covers the logs on disk, so that `DropLogs` can run on another thread than `AppendLine`.
 */
#include "platform/storage/files.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

namespace platform::Files {
namespace {

/// Small beside the save, which must find room on a nearly full disk.
constexpr std::size_t fullLogBytes = 32'000;
constexpr const char* oldLogSuffix = ".old";

std::filesystem::path dataFolder;
std::map<std::string, std::string> inMemory;
/// The logs written in the folder, which the save's writer may delete meanwhile.
std::mutex logsMutex;
std::set<std::string> logNames;

bool Put(const std::filesystem::path& path, std::string_view content, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    file << content;
    // Closed before the check, because buffered bytes may meet a full disk only now.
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
    // An empty file sets only this stream's fail bit, so it still reads as an empty string, not as
    // nothing.
    content << file.rdbuf();
    return content.str();
}

bool Write(const std::string& name, std::string_view content) {
    if (dataFolder.empty()) {
        inMemory[name] = content;
        return true;
    }
    // The old file stays whole until the rename replaces it in one step, so a failed write costs
    // only the draft.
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
            inMemory[name + oldLogSuffix] = std::exchange(log, {});
        }
        log += text;
        return true;
    }
    const std::lock_guard lock(logsMutex);
    logNames.insert(name);
    const auto path = dataFolder / name;
    std::error_code error;
    // A missing file reports an error and a huge size, hence the second test. The size is taken
    // before the line is added: at 31,990 bytes a 50-byte line still goes in, and the next one
    // starts a new log.
    if (std::filesystem::file_size(path, error) >= fullLogBytes && !error) {
        std::filesystem::rename(path, dataFolder / (name + oldLogSuffix), error);
    }
    return Put(path, text, std::ios::app);
}

void DropLogs() {
    const std::lock_guard lock(logsMutex);
    std::error_code error;
    for (const std::string& name : logNames) {
        std::filesystem::remove(dataFolder / name, error);
        std::filesystem::remove(dataFolder / (name + oldLogSuffix), error);
    }
}

}  // namespace platform::Files
