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

Sqlite& Connection() {
    if (!connection) {
        Sqlite opened(location, lockWaitInAFrame);
        opened.Run("CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, json TEXT)");
        connection = std::move(opened);
    }
    return *connection;
}

/// Another process that holds the file makes the request wait its turn. A damaged file, which
/// would refuse every request from now on, is set aside for a fresh one, as the save is.
template <class Access>
auto Patiently(Access access) {
    try {
        return access();
    } catch (const SqliteError& error) {
        if (error.busy) throw ServiceBusy(error.what());
        if (!error.damaged || location == ":memory:") throw;
        connection.reset();
        const std::filesystem::path aside = SetAsideDamaged(location);
        Log::Warning(
            "The online database was damaged ({}); it is kept as {}, and a fresh one "
            "takes its place",
            error.what(), aside.string());
        return access();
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
        Connection().Transaction([&] {
            Connection().Run("REPLACE INTO documents VALUES (?, ?)", {name, change(ReadNow(name))});
        });
    });
}

}  // namespace platform::Server
