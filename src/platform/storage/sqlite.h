#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/preferences.h"

struct sqlite3;

namespace platform {

struct SqliteError : std::runtime_error {
    SqliteError(const char* message, bool damaged, bool busy)
        : runtime_error(message), damaged(damaged), busy(busy) {}

    bool damaged;  // the file's content is at fault, not the disk or a permission
    bool busy;     // another connection held the file for longer than the patience
};

/// Moves a damaged file and its journal out of the way, to "NAME.damaged-N.EXT" with the first
/// free N, where they can still be looked at. Answers where the file went.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file);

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

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace platform
