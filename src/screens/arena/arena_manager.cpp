/*
 * Reads and writes the arena's records in the online database, and turns its callbacks into tasks
 * that a routine can wait for. Each request makes a task, gives a copy to the callback and returns
 * at once; the callback completes it later. Paths are built from a rank, a room and a season, so a
 * user's save decides which room is read. Taking a seat and starting a season are transactions,
 * because several players may change the same node at once.
 */
#include "screens/arena/arena_manager.h"

#include "data/balance/run/data_balance_arena.h"
#include "engine/behaviour.h"
#include "engine/core/format.h"
#include "play/run/game_main_threads.h"
#include "services/online/firebase_database_manager.h"
#include "services/online/time_online.h"
#include "services/online/wait_task.h"

using platform::DateTime;
using platform::Snapshot;
using platform::Task;
using platform::TaskStatus;

namespace Arena::ArenaManager {
namespace {

constexpr float clockRetrySeconds = 1;

// Shared by all requests for the time, so a new one takes the place of the loop that is running.
RoutineHandle getTimeOnline;

// `type_identity_t` keeps `T` from being deduced from the result, so `{}` or a plain record
// converts to the type of the task.
template <class T>
void Succeed(const Task<T>& task, std::type_identity_t<T> result) {
    task.Complete(TaskStatus::Succeeded, std::move(result), {});
}

template <class T>
void Fail(const Task<T>& task, const char* error) {
    task.Complete(TaskStatus::Faulted, std::nullopt, error);
}

template <class Record>
std::optional<Record> RecordOf(const Snapshot& node) {
    const auto record = JsonParse::TryFromJson<Record>(node.RawJson());
    // Text that does not parse and a record that is not sound both come out as `nullopt`, so
    // callers need only one check.
    return record && record->IsSound() ? record : std::nullopt;
}

Task<DateTime> AskClock() {
    const Task<DateTime> answer;
    TimeOnline::GetValueUTC([answer](DateTime time, bool success) {
        success ? Succeed(answer, time) : Fail(answer, "No online time");
    });
    return answer;
}

// Asks again after each failure, so `now` is not completed with an error: the caller waits until
// the clock answers.
Routine IEGetTime(Task<DateTime> now) {
    while (true) {
        const Task<DateTime> answer = AskClock();
        co_await WaitTask(answer);
        if (answer.Succeeded()) co_return Succeed(now, answer.Result());
        co_await RealSeconds(clockRetrySeconds);
    }
}

std::optional<RoomCollation> CollationOf(const Snapshot& node) {
    // Anything but an object, such as the "null" of an empty node, counts as a first room with no
    // seats taken. An object that does not parse gives `nullopt` instead, so the counts are not
    // started again over it.
    if (node.RawJson().starts_with('{'))
        return JsonParse::TryFromJson<RoomCollation>(node.RawJson());
    return RoomCollation{1, std::map<std::string, int>()};
}

}  // namespace

// Room 3 of season 12 gives "room-3-season-12", so each season has rooms of its own.
std::string KeyRoom(int room, int season) { return Format("room-{0}-season-{1}", room, season); }

std::string UserPath(const std::string& userId) {
    return Format("{0}/user-datas/{1}", pathDatabase, userId);
}

std::string ConfigPath(int rankIndex) {
    return Format("{0}/rank-{1:0}/configs", pathDatabase, rankIndex);
}

// Lies inside the config node, so writing a whole new config replaces the seat counts too.
std::string CollationPath(int rankIndex) { return ConfigPath(rankIndex) + "/roomCollation"; }

std::string RoomPath(const UserSave& user) {
    return Format("{0}/rank-{1:0}/data-play/listRooms/{2}/listUsers", pathDatabase, user.rankIndex,
                  KeyRoom(user.roomId, user.seasonId));
}

std::string EntryPath(const UserSave& user, const std::string& userId) {
    return RoomPath(user) + "/" + userId;
}

std::optional<DateTime> ConvertTime(const std::string& text) {
    return DateTime::FromBinaryText(text);
}

Task<DateTime> GetTimeNow() {
    const Task<DateTime> now;
    GameMainThreads::Instance()->Restart(getTimeOnline, IEGetTime(now));
    return now;
}

// Keeps two cases apart: no answer fails the task, while an answer without a sound record succeeds
// with `nullopt`. Callers have to check both.
template <class Record>
Task<std::optional<Record>> Read(const std::string& path) {
    const Task<std::optional<Record>> read;
    FirebaseDatabaseManager::DownloadDatabase(path, [read](const Snapshot* node) {
        node ? Succeed(read, RecordOf<Record>(*node)) : Fail(read, "Load data failed!");
    });
    return read;
}

template <class Record>
Task<> Write(const std::string& path, const Record& record) {
    const Task<> write;
    FirebaseDatabaseManager::UploadDatabaseObj(path, record, [write](bool stored) {
        stored ? Succeed(write, {}) : Fail(write, "Upload failed!");
    });
    return write;
}

// The templates are defined in this source file, so a record type used elsewhere needs its line
// here, or the program will not link.
template Task<std::optional<UserSave>> Read(const std::string&);
template Task<std::optional<UserPlay>> Read(const std::string&);
template Task<std::optional<RankConfig>> Read(const std::string&);
template Task<> Write(const std::string&, const UserSave&);
template Task<> Write(const std::string&, const UserPlay&);
template Task<> Write(const std::string&, const RankConfig&);

Task<RoomEntries> ReadRoom(const UserSave& user) {
    const Task<RoomEntries> read;
    const auto onRead = [read](const Snapshot* room) {
        if (!room) return Fail(read, "Load data failed!");
        RoomEntries entries;
        for (const Snapshot& child : room->Children()) {
            // Keyed by the user's id. An entry that cannot be read is left out, so it does not
            // cost the others their places.
            if (const auto entry = RecordOf<UserPlay>(child)) entries.Set(child.Key(), *entry);
        }
        Succeed(read, std::move(entries));
    };
    FirebaseDatabaseManager::DownloadDatabaseQueryRank(RoomPath(user), "score",
                                                       DataBalanceArena::MaxRoomCount, onRead);
    return read;
}

Task<int> JoinOrCreateRoom(int rankIndex, int season) {
    // A transaction may run this again on newer data when another player writes first, so it must
    // depend only on the node and the season and change nothing outside.
    const auto takeSeat = [season](const Snapshot& node) -> std::optional<std::string> {
        std::optional<RoomCollation> rooms = CollationOf(node);
        // Returning nothing writes nothing, for counts that cannot be read as well as for a
        // refused seat.
        if (!rooms || !rooms->Join(season)) return std::nullopt;
        return JsonParse::ToJson(*rooms);
    };
    const Task<int> room;
    FirebaseDatabaseManager::Query(CollationPath(rankIndex))
        .RunTransaction(takeSeat)
        .Then([room](const Task<Snapshot>& written) {
            // The room is read back from what was stored: a `roomCount` of 4 means room 4. A
            // failed transaction still completes the task as succeeded, with `noRoom`, so callers
            // must compare with that.
            Succeed(room, written.Succeeded() ? *CollationOf(written.Result())->roomCount : noRoom);
        });
    return room;
}

// A transaction, because a second reset would wipe the seats that were taken since the first, and
// the first room would overflow.
Task<std::optional<RankConfig>> ResetSeason(int rankIndex, const RankConfig& ended, DateTime now) {
    const RankConfig next = RankConfig::Begin(rankIndex, ended.season + 1, now);
    const auto begin = [next](const Snapshot& node) {
        const auto stored = RecordOf<RankConfig>(node);
        // When two players end season 4, both propose 5. The second finds 5 stored, and as 5 >= 5
        // it hands the stored text back unchanged, seats included. A node without a sound record
        // gets the new season.
        return stored && stored->season >= next.season ? node.RawJson() : JsonParse::ToJson(next);
    };
    const Task<std::optional<RankConfig>> current;
    FirebaseDatabaseManager::Query(ConfigPath(rankIndex))
        .RunTransaction(begin)
        .Then([current](const Task<Snapshot>& written) {
            // Gives the config that is stored now, which may be another player's, rather than the
            // proposed one. A failed transaction gives `nullopt` in a task that succeeded.
            Succeed(current,
                    written.Succeeded() ? RecordOf<RankConfig>(written.Result()) : std::nullopt);
        });
    return current;
}

}  // namespace Arena::ArenaManager
