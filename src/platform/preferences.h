#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The player's saved values: a flat map of case-sensitive keys, read from memory. Until a data
/// folder is opened it lives in memory alone. Main thread only.
namespace platform::Preferences {

using Value = std::variant<int, float, std::string>;

/// A key that is absent, or holds a value of another type, reads as `fallback`.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// Null when absent. Valid until the next write.
const Value* Find(std::string_view key);
bool HasKey(std::string_view key);
std::map<std::string, Value> All();

void Set(std::string_view key, Value value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Changes with every write that changes something, for callers that cache what they parsed.
std::uint64_t Revision();

/// Makes this frame's commit wait for the disk. The frame is still written as a whole, so a save
/// asked for in the middle of a purchase cannot store half of it.
void Save();
/// Once this frame is on disk, the save is copied, if it passes its check, as the good copy that
/// takes a damaged save's place at the next launch. The frame does not wait for it.
void KeepGoodCopy();

}  // namespace platform::Preferences
