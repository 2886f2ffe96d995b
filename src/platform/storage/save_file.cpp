/*
 * Loads the player's preferences at startup, falling back on a checked copy, then writes changes
 * to SQLite on one background thread. Commit adds changes to `pending` under the mutex; WriteLoop
 * takes the whole batch, lets go of the mutex for the disk work, and puts the batch back when it
 * fails. A single condition variable carries the signals of both sides. Loading ends before the
 * thread starts, and from then on the connection belongs to that thread.
 */
#include "platform/storage/save_file.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, Preferences::Value>;

constexpr const char* saveName = "save.db";
constexpr const char* goodCopyName = "save.good.db";
constexpr const char* goodCopyDraftName = "save.good.new";
constexpr auto retryDelay = std::chrono::seconds(2);

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

// A sound database answers with exactly one row, "ok"; otherwise the rows describe the problems
// found.
bool PassesItsCheck(Sqlite& database) {
    return database.Run("PRAGMA integrity_check") == std::vector<Sqlite::Row>{{"ok"}};
}

/// Nothing when the file is missing or damaged.
std::optional<Values> ReadValues(const fs::path& file) {
    if (!Exists(file)) {
        return std::nullopt;
    }
    try {
        Sqlite database(file);
        if (!PassesItsCheck(database)) {
            return std::nullopt;
        }
        Values values;
        for (const auto& row : database.Run("SELECT key, value FROM preferences")) {
            const auto* key = std::get_if<std::string>(&row[0]);
            if (!key) {
                return std::nullopt;
            }
            values.emplace(*key, row[1]);
        }
        return values;
    } catch (const SqliteError& error) {
        // Damage reads as nothing, so that Load can turn to the good copy. Any other error, such
        // as a busy file, must stop the load, since the save may be sound and would be replaced.
        if (error.damaged) {
            return std::nullopt;
        }
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
}

}  // namespace

SaveFile::SaveFile(fs::path folder) : folder(std::move(folder)) {
    // Load uses `pending` without the mutex, so the thread starts after it. If Load throws, there
    // is no thread yet that would have to be joined.
    Load();
    writer = std::thread(&SaveFile::WriteLoop, this);
}

SaveFile::~SaveFile() {
    // Gives what is pending one last attempt. After that `closing` ends the loop even if something
    // is left, so a disk that stays full cannot hold up the quit.
    Wait();
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    writer.join();
}

void SaveFile::Load() {
    const fs::path save = folder / saveName;
    if (const auto values = ReadValues(save)) {
        found = Found::Sound;
        Preferences::Load(*values);
        // The save has just passed its check, which makes this the moment to renew the good copy
        // from it.
        pending.goodCopy = true;
        return;
    }
    // A kill during the very first write leaves an empty file, which has lost nothing.
    std::error_code error;
    // For a missing file the size comes back as the largest number with `error` set, so the size
    // alone would pass for damage.
    damagedFileInPlace = fs::file_size(save, error) > 0 && !error;
    const auto goodCopy = ReadValues(folder / goodCopyName);
    if (goodCopy) {
        found = damagedFileInPlace ? Found::Restored : Found::RestoredEmpty;
        Preferences::Load(*goodCopy);
        pending.values.insert(goodCopy->begin(), goodCopy->end());
    } else if (damagedFileInPlace) {
        found = Found::Lost;
    }
    // The restored values go to disk as an ordinary batch; the wipe makes them replace what is in
    // the table instead of mixing with it.
    pending.wipe = found != Found::Nothing;
}

void SaveFile::Commit(Preferences::Changes changes) {
    if (changes.Empty()) {
        return;
    }
    const std::lock_guard lock(mutex);
    pending.Append(std::move(changes));
    changed.notify_all();
}

void SaveFile::Wait() {
    std::unique_lock lock(mutex);
    // A write under way may have taken its batch before the latest Commit, and it clears `awaited`
    // as it ends. So the flag is raised only after it, and then also cuts a retry delay short.
    changed.wait(lock, [this] { return !writing; });
    awaited = !pending.Empty();
    changed.notify_all();
    changed.wait(lock, [this] { return !awaited; });
}

void SaveFile::WriteLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return closing || !pending.Empty(); });
        if (closing) {
            return;
        }
        Preferences::Changes batch = std::exchange(pending, {});
        writing = true;
        lock.unlock();
        const bool written = TryWrite(batch);
        if (written && batch.goodCopy) {
            KeepGoodCopy();
        }
        lock.lock();
        writing = awaited = false;
        changed.notify_all();
        if (!written) {
            // The failed batch is the older one, so the newer changes are appended to it, not the
            // reverse: if it sets a key to 3 and `pending` sets it to 5, the 5 has to come last.
            batch.Append(std::move(pending));
            pending = std::move(batch);
            changed.wait_for(lock, retryDelay, [this] { return closing || awaited; });
        }
    }
}

bool SaveFile::TryWrite(const Preferences::Changes& changes) {
    // A full disk is the likeliest cause of a failure, and the logs are worth less than the
    // player's progress: they give way before the second try.
    for (bool isFirstTry = true;; isFirstTry = false) {
        try {
            Write(changes);
            return true;
        } catch (const std::exception& error) {
            // The next attempt opens the file afresh instead of going on with a connection that
            // has failed.
            connection.reset();
            if (isFirstTry) {
                Files::DropLogs();
                continue;
            }
            if (!hasFailed.exchange(true)) {
                Log::Warning("Cannot save in {}: {}", folder.string(), error.what());
            }
            return false;
        }
    }
}

void SaveFile::Write(const Preferences::Changes& changes) {
    Connect();
    connection->Transaction([&] {
        // The value has no declared type, so that it comes back as it was stored.
        connection->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
        // Wiping inside the transaction means that a kill leaves either the old rows or the
        // complete new ones.
        if (changes.wipe) {
            connection->Run("DELETE FROM preferences");
        }
        for (const auto& [key, value] : changes.values) {
            if (value) {
                connection->Run("REPLACE INTO preferences VALUES (?, ?)", {key, *value});
            } else {
                connection->Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
    });
}

void SaveFile::KeepGoodCopy() {
    const fs::path draft = folder / goodCopyDraftName;
    try {
        Connect();
        // VACUUM INTO refuses a target that already has content, so a draft left by a kill has to
        // go first.
        fs::remove(draft);
        if (!PassesItsCheck(*connection)) {
            throw std::runtime_error("the save fails its check");
        }
        connection->Run("VACUUM INTO ?", {draft.string()});
        if (!ReadValues(draft)) {
            throw std::runtime_error("the copy fails its check");
        }
        // The rename replaces the old copy in one step, so there is no moment without a good copy.
        fs::rename(draft, folder / goodCopyName);
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(draft, ignored);  // on a full disk, what it holds is in the way
        if (!std::exchange(toldOfCopyFailure, true)) {
            Log::Warning("No copy of the save could be kept: {}", error.what());
        }
    }
}

void SaveFile::Connect() {
    if (connection) {
        return;
    }
    fs::create_directories(folder);
    // The damaged file is moved only when something is to be written. The flag is cleared after
    // the move, so one that throws is tried again at the next attempt.
    if (damagedFileInPlace) {
        SetAsideDamaged(folder / saveName);
        damagedFileInPlace = false;
    }
    connection.emplace(folder / saveName);
}

}  // namespace platform
