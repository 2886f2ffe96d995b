#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// What a server would keep: named JSON documents in a SQLite file that several processes may
/// share. In memory until it is given a file. Failures are thrown, and a file that another
/// process holds is a `ServiceBusy`. Each request goes to the file that the path names then,
/// though another process may have set the one opened before aside.
namespace platform::Server {

void UseFile(const std::filesystem::path& file);

/// "null" for a document that was never written.
std::string Read(const std::string& name);
/// Replaces a document with what `change` makes of it, while no other process can. When the file
/// is set aside meanwhile, the change is made again on the one at the path, so `change` may be
/// called twice: only what it answers counts.
void Update(const std::string& name, const std::function<std::string(const std::string&)>& change);

}  // namespace platform::Server
