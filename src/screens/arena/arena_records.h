#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "platform/date_time.h"

// What the arena keeps in the online database. `ArenaManager` knows where.
namespace Arena {

inline constexpr int noRoom = -1;

/// A player's place in the league.
struct UserSave {
    enum class Status { Unplaced = -1, Placed = 0 };

    /// The signed-in player before their first upload.
    static UserSave Newcomer();
    /// With `noRoom` the player is unplaced.
    void Place(int season, int room);
    bool HasRoom() const { return status != Status::Unplaced && roomId != noRoom; }

    void Members(auto& members) {
        members("userName", userName)("userId", userId)("lastTimePlay", lastTimePlay);
        members("seasonId", seasonId)("roomId", roomId)("rankIndex", rankIndex)("status", status);
    }
    bool IsSound() const;

    std::string userName;
    std::string userId;
    std::string lastTimePlay;  // always empty
    int seasonId = 0;
    int roomId = 0;
    int rankIndex = 0;
    Status status = Status::Placed;
};

/// A player's best score of the season, with what their room sees of them.
struct UserPlay {
    /// The signed-in player as they look now.
    static UserPlay Mine(float score);

    void Members(auto& members) {
        members("userName", userName)("userId", userId)("userCountry", userCountry);
        members("userAvatar", userAvatar)("userFrame", userFrame)("score", score);
    }
    bool IsSound() const { return true; }

    std::string userName;
    std::string userId;
    std::string userCountry;
    int userAvatar = 0;
    int userFrame = 0;
    float score = 0;
};

/// A room's entries by user id, the lowest score first.
using RoomEntries = OrderedMap<std::string, UserPlay>;

/// The current season of one tier. Writing it drops the tier's `RoomCollation`, which lies inside
/// its node.
struct RankConfig {
    static RankConfig Begin(int rankIndex, int season, platform::DateTime now);

    /// Of a sound record only.
    platform::DateTime Start() const;
    platform::DateTime End() const;
    bool IsRunning(platform::DateTime now) const { return Start() <= now && now <= End(); }
    /// Whether the player's room still takes scores.
    bool IsOpenFor(const UserSave& user, platform::DateTime now) const {
        return season == user.seasonId && IsRunning(now);
    }

    void Members(auto& members) {
        members("season", season)("timeStart", timeStart)("timeEnd", timeEnd);
        members("mapIndex", mapIndex);
    }
    bool IsSound() const;

    int season = 0;
    std::string timeStart;
    std::string timeEnd;
    int mapIndex = 0;
};

/// How full the rooms of a tier are. Only a transaction may change it.
struct RoomCollation {
    /// Takes a seat in the last room, or in the next when that is full, and answers the room.
    /// None when a member is missing.
    std::optional<int> Join(int season);

    void Members(auto& members) {
        members("roomCount", roomCount)("listRoomUserCount", listRoomUserCount);
    }

    /// The highest room in use. Rooms count from 1.
    std::optional<int> roomCount;
    /// By room key.
    std::optional<std::map<std::string, int>> listRoomUserCount;
};

}  // namespace Arena
