#include "platform/online/server.h"

#include <optional>

#include "engine/core/log.h"
#include "platform/online/service.h"
#include "platform/storage/sqlite.h"

namespace platform::Server {
namespace {

std::filesystem::path location = ":memory:";
std::optional<Sqlite> connection;

/// Requests run in the frame, so they wait for another install's lock no longer than a frame
/// lasts, and then ask again in the next one.
constexpr std::chrono::milliseconds lockWaitInAFrame(16);
/// A request that finds its file damaged or set aside is made again, once, on the file that took
/// its place.
constexpr int attemptsPerRequest = 2;

Sqlite& Connection() {
    if (!connection) {
        Sqlite opened(location, lockWaitInAFrame);
        opened.Run("CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, json TEXT)");
        connection = std::move(opened);
    }
    return *connection;
}

/// Another install that meets the damage first sets the file aside and begins a fresh one. What
/// went into the file set aside is lost, so a request must go to the file at the path.
void FollowThePath() {
    if (connection && !connection->IsAtItsPath()) connection.reset();
}

/// As the save is: a damaged file would refuse every request from now on. Another install that
/// met the damage too may have set it aside already.
void SetAside(FileIdentity damaged, const char* fault) {
    connection.reset();
    if (const auto aside = SetAsideDamaged(location, damaged)) {
        Log::Warning(
            "The online database was damaged ({}); it is kept as {}, and a fresh one "
            "takes its place",
            fault, aside->string());
    }
}

/// Another process that holds the file makes the request wait its turn. Only an answer from the
/// file that the path still names when the request ends is given: when the file is found
/// damaged, or another install set it aside meanwhile, the request is made again.
template <class Access>
auto Patiently(Access access) {
    for (int attempt = 1;; ++attempt) {
        const bool isLast = attempt == attemptsPerRequest;
        FollowThePath();
        try {
            auto answer = access();
            if (connection->IsAtItsPath()) return answer;
            if (isLast) throw std::runtime_error("The online database was set aside meanwhile");
        } catch (const SqliteError& error) {
            if (error.busy) throw ServiceBusy(error.what());
            if (isLast || !error.file) throw;  // nothing in memory is set aside
            const bool isStillAtThePath = FileIdentity::At(location) == error.file;
            if (isStillAtThePath && !error.damaged) throw;
            if (isStillAtThePath) SetAside(*error.file, error.what());
        }
        connection.reset();
    }
}

std::string ReadNow(const std::string& name) {
    const auto rows = Connection().Run("SELECT json FROM documents WHERE name = ?", {name});
    return rows.empty() ? "null" : std::get<std::string>(rows[0][0]);
}

}  // namespace

void UseFile(const std::filesystem::path& file) {
    location = std::filesystem::absolute(file);
    connection.reset();
}

std::string Read(const std::string& name) {
    return Patiently([&] { return ReadNow(name); });
}

void Update(const std::string& name, const std::function<std::string(const std::string&)>& change) {
    Patiently([&] {
        std::string written;
        Connection().Transaction([&] {
            written = change(ReadNow(name));
            Connection().Run("REPLACE INTO documents VALUES (?, ?)", {name, written});
        });
        return written;
    });
}

}  // namespace platform::Server
