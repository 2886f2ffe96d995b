#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/preferences.h"

struct sqlite3;

namespace platform {

struct SqliteError : std::runtime_error {
    SqliteError(const char* message, bool damaged) : runtime_error(message), damaged(damaged) {}

    bool damaged;  // the file's content is at fault, not the disk or a permission
};

/// A connection to one SQLite file. Every failure is a `SqliteError`.
class Sqlite {
public:
    using Row = std::vector<Preferences::Value>;

    explicit Sqlite(const std::filesystem::path& file);

    /// Runs one statement with `arguments` bound to its question marks.
    std::vector<Row> Run(const char* sql, const Row& arguments = {});
    /// Keeps all that `body` wrote or, when it throws, nothing. Other processes wait meanwhile.
    void Transaction(const std::function<void()>& body);

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace platform
