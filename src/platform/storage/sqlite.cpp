/*
 * Wraps SQLite so that statements take and return preference values and failures become exceptions
 * that tell damage from a busy file. Run prepares, binds, steps and finalizes one statement per
 * call, and Transaction builds on it. Because other processes may move the database file, a
 * connection remembers the device and inode it opened, and errors carry them. SetAsideDamaged can
 * compare that identity under a lock before it moves a file.
 */
#include "platform/storage/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace platform {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Preferences::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, index, *whole);
    }
    if (const float* real = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite use the text in place, so it must outlive the statement. In Run
    // it does: the arguments belong to the caller and the statement is finalized before Run
    // returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Preferences::Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return sqlite3_column_int(statement, index);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, index));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite stores one
        default:
            // The text is fetched before its length, because fetching may convert the value and
            // change the byte count. Taking the length also keeps text with zero bytes whole.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string(text ? text : "", sqlite3_column_bytes(statement, index));
    }
}

/// Holds a file against the others who would set it aside, until it goes out of scope.
class SetAsideLock {
public:
    explicit SetAsideLock(const std::filesystem::path& file)
        : handle(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        // The lock is advisory and holds back only those who also take it. A file that cannot be
        // opened is simply not locked; closing the handle lets go.
        if (handle >= 0) flock(handle, LOCK_EX);
    }
    ~SetAsideLock() {
        if (handle >= 0) close(handle);
    }
    SetAsideLock(const SetAsideLock&) = delete;
    SetAsideLock& operator=(const SetAsideLock&) = delete;

private:
    int handle;
};

}  // namespace

std::optional<FileIdentity> FileIdentity::At(const std::filesystem::path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

Sqlite::Sqlite(const std::filesystem::path& file, std::chrono::milliseconds patience)
    : path(file), connection(nullptr, sqlite3_close) {
    // A file that is moved away never comes back, so when the path names the same file before
    // and after the open, that file is the one opened.
    for (std::optional<FileIdentity> before = FileIdentity::At(path);;) {
        Open(patience);
        if (IsInMemory()) return;
        opened = FileIdentity::At(path);
        if (opened && opened == before) return;
        before = opened;
    }
}

void Sqlite::Open(std::chrono::milliseconds patience) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(path.c_str(), &handle);
    // SQLite usually gives a handle even when the open fails. Owning it before the check gets it
    // closed, and lets Check read the message from it.
    connection.reset(handle);
    Check(code);
    sqlite3_busy_timeout(handle, static_cast<int>(patience.count()));
}

bool Sqlite::IsInMemory() const { return *sqlite3_db_filename(connection.get(), "main") == 0; }

bool Sqlite::IsAtItsPath() const { return IsInMemory() || FileIdentity::At(path) == opened; }

std::vector<Sqlite::Row> Sqlite::Run(const char* sql, const Row& arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement on every way out, also when a bind or a step throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const auto& argument : arguments) {
        // SQLite counts parameters from 1, hence the increment before use.
        Check(Bind(statement, ++index, argument));
    }
    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(Column(statement, column));
        }
    }
    Check(code);
    return rows;
}

void Sqlite::Transaction(const std::function<void()>& body) {
    // IMMEDIATE takes the write lock here, so waiting for another writer happens before `body` has
    // done anything. It stands outside the try because a failed BEGIN leaves nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        body();
        Run("COMMIT");
    } catch (...) {
        // Goes around Run, which would throw if the rollback failed and so hide the first error.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path aside;
    // With "save.damaged-1.db" already there, "save.db" becomes "save.damaged-2.db".
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = file.parent_path() / (file.stem().string() + ".damaged-" + std::to_string(number) +
                                      file.extension().string());
    }
    // The journal goes first, because SQLite could apply one left behind to the fresh file. After
    // a kill between the two moves the database is still in place, and the same number is still
    // free for it.
    for (const char* suffix : {"-journal", ""}) {
        if (const fs::path part = fs::path(file) += suffix; fs::exists(part, error)) {
            fs::rename(part, fs::path(aside) += suffix);
        }
    }
    return aside;
}

std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file,
                                                     FileIdentity damaged) {
    // Whoever sets the file aside holds it meanwhile, so that the path goes on naming what was
    // looked at until it is moved.
    const SetAsideLock lock(file);
    // Compared only once the lock is held: whoever had it before may have moved the file, and then
    // the path names another file or none.
    if (FileIdentity::At(file) != damaged) return std::nullopt;
    return SetAsideDamaged(file);
}

void Sqlite::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        // Our statements are fixed, so a plain error means that a table is not as we made it.
        const bool damaged =
            code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
        const bool busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        throw SqliteError(sqlite3_errmsg(connection.get()), damaged, busy, opened);
    }
}

}  // namespace platform
