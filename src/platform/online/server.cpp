#include "platform/online/server.h"

#include <optional>

#include "platform/storage/sqlite.h"

namespace platform::Server {
namespace {

std::filesystem::path location = ":memory:";
std::optional<Sqlite> connection;

Sqlite& Connection() {
    if (!connection) {
        Sqlite opened(location);
        opened.Run("CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, json TEXT)");
        connection = std::move(opened);
    }
    return *connection;
}

}  // namespace

void UseFile(const std::filesystem::path& file) {
    location = std::filesystem::absolute(file);
    connection.reset();
}

std::string Read(const std::string& name) {
    const auto rows = Connection().Run("SELECT json FROM documents WHERE name = ?", {name});
    return rows.empty() ? "null" : std::get<std::string>(rows[0][0]);
}

void Update(const std::string& name, const std::function<std::string(const std::string&)>& change) {
    Connection().Transaction([&] {
        Connection().Run("REPLACE INTO documents VALUES (?, ?)", {name, change(Read(name))});
    });
}

}  // namespace platform::Server
