#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/preferences.h"

struct sqlite3;

namespace platform {

/// Tells a file from any other that later takes its name: one that is moved keeps it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    /// Of the file that `path` names now; nothing when it names none.
    static std::optional<FileIdentity> At(const std::filesystem::path& path);
    bool operator==(const FileIdentity&) const = default;
};

struct SqliteError : std::runtime_error {
    SqliteError(const char* message, bool damaged, bool busy, std::optional<FileIdentity> file)
        : runtime_error(message), damaged(damaged), busy(busy), file(file) {}

    bool damaged;  // the file's content is at fault, not the disk or a permission
    bool busy;     // another connection held the file for longer than the patience
    std::optional<FileIdentity> file;  // the one at fault, which its path may no longer name
};

/// Moves a damaged file and its journal out of the way, to "NAME.damaged-N.EXT" with the first
/// free N, where they can still be looked at. Answers where the file went.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file);
/// The same for a file that other processes may share, but only while `file` still names the
/// `damaged` one: another may have set it aside already, and the fresh file that took its place
/// is left alone. Answers nothing then. No connection of this process may hold the file: the
/// lock that this takes on it would let go of the connection's locks as it ends.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file,
                                                     FileIdentity damaged);

/// A connection to one SQLite file. Every failure is a `SqliteError`.
class Sqlite {
public:
    using Row = std::vector<Preferences::Value>;

    /// A statement waits up to `patience` for another connection to let go of the file.
    explicit Sqlite(const std::filesystem::path& file,
                    std::chrono::milliseconds patience = std::chrono::seconds(3));

    /// Runs one statement with `arguments` bound to its question marks.
    std::vector<Row> Run(const char* sql, const Row& arguments = {});
    /// Keeps all that `body` wrote or, when it throws, nothing. Other processes wait meanwhile.
    void Transaction(const std::function<void()>& body);
    /// Whether the path still names the file that was opened. Another process may have moved
    /// that file away, even put a fresh one in its place, and this connection would go on
    /// reading and writing the one that was moved, where nobody looks.
    bool IsAtItsPath() const;

private:
    void Open(std::chrono::milliseconds patience);
    bool IsInMemory() const;
    void Check(int code) const;

    std::filesystem::path path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::optional<FileIdentity> opened;  // of the file; nothing in memory
};

}  // namespace platform
