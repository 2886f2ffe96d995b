#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Small files in the player's data folder, by name. Until a folder is set they live in memory.
/// A write that fails answers false; the game goes on without it. Main thread only, but for
/// `DropLogs`.
namespace platform::Files {

void SetFolder(const std::filesystem::path& folder);
/// Empty until one is set.
const std::filesystem::path& Folder();

std::optional<std::string> Read(const std::string& name);
/// A kill leaves either the old content or the new.
bool Write(const std::string& name, std::string_view content);
/// Adds a line to a log. A full log becomes "name.old", so the two stay below 64 KB.
bool AppendLine(const std::string& name, std::string_view line);
/// Deletes the logs, which give way to the save when it finds no room. Safe on any thread.
void DropLogs();

}  // namespace platform::Files
