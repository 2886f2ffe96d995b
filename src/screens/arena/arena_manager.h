#pragma once

#include <functional>

#include "platform/online/task.h"
#include "screens/arena/arena_records.h"

/// The arena's clock and its part of the online database. A routine awaits the tasks with
/// `WaitTask`.
namespace Arena::ArenaManager {

inline constexpr char pathDatabase[] = "arena-datas";

std::string KeyRoom(int room, int season);
std::string UserPath(const std::string& userId);
std::string ConfigPath(int rankIndex);
std::string CollationPath(int rankIndex);
std::string RoomPath(const UserSave& user);
std::string EntryPath(const UserSave& user, const std::string& userId);

/// None for a text that is no date.
std::optional<platform::DateTime> ConvertTime(const std::string& text);
/// The universal time by the online clock, never the device's. It is asked for every second until
/// it comes. A new call takes over, and the earlier task never completes.
platform::Task<platform::DateTime> GetTimeNow();

/// Fails when the database gives no answer. A node that is empty or unsound gives no record.
template <class Record>
platform::Task<std::optional<Record>> Read(const std::string& path);
template <class Record>
platform::Task<> Write(const std::string& path, const Record& record);
platform::Task<RoomEntries> ReadRoom(const UserSave& user);

/// Takes a seat in the tier's last room. Answers that room, or `noRoom` after any failure.
platform::Task<int> JoinOrCreateRoom(int rankIndex, int season);
/// Begins the season after `ended`, unless another player has just done so. Answers the season
/// that is on now, or none after any failure.
platform::Task<std::optional<RankConfig>> ResetSeason(int rankIndex, const RankConfig& ended,
                                                      platform::DateTime now);

}  // namespace Arena::ArenaManager
