/*
 * Fills, checks and changes the arena's database records. Times are kept as text, so `Begin`
 * writes them out and `Start`, `End` and `IsSound` go back through `ConvertTime`. What describes
 * the player comes from the local profile, and season length, map and room size from
 * `DataBalanceArena`.
 */
#include "screens/arena/arena_records.h"

#include "data/balance/run/data_balance_arena.h"
#include "data/save/data_save_profile.h"
#include "screens/arena/arena_manager.h"

using platform::DateTime;

namespace Arena {

using namespace DataSaveProfile;
using ArenaManager::ConvertTime;

UserSave UserSave::Newcomer() {
    UserSave user{.userName = UserName(), .userId = UserId()};
    user.Place(-1, noRoom);
    return user;
}

void UserSave::Place(int season, int room) {
    seasonId = season;
    roomId = room;
    status = room == noRoom ? Status::Unplaced : Status::Placed;
}

bool UserSave::IsSound() const {
    return rankIndex >= 0 && rankIndex < DataBalanceArena::RankNumber;
}

UserPlay UserPlay::Mine(float score) {
    return {UserName(), UserId(), UserCountry(), CurrentAvatar(), CurrentFrame(), score};
}

RankConfig RankConfig::Begin(int rankIndex, int season, DateTime now) {
    const DateTime start(now.Ticks());  // without a kind, so that its text is the plain tick count
    const DateTime end = start.AddMinutes(DataBalanceArena::SeasonTime.at(rankIndex));
    return {season, start.ToBinaryText(), end.ToBinaryText(),
            DataBalanceArena::GetRandomMapIndex(rankIndex)};
}

// `value()` throws on a text that is no date, so `IsSound` must have held first.
DateTime RankConfig::Start() const { return ConvertTime(timeStart).value(); }

DateTime RankConfig::End() const { return ConvertTime(timeEnd).value(); }

bool RankConfig::IsSound() const { return ConvertTime(timeStart) && ConvertTime(timeEnd); }

std::optional<int> RoomCollation::Join(int season) {
    if (!roomCount || !listRoomUserCount) return std::nullopt;
    // The key is built anew at each call, so raising `roomCount` moves on to the next room, whose
    // missing count starts at 0. With room 3 full, room 4 goes from 0 to 1 and 4 is the answer.
    const auto seatsTaken = [&]() -> int& {
        return (*listRoomUserCount)[ArenaManager::KeyRoom(*roomCount, season)];
    };
    while (seatsTaken() >= DataBalanceArena::MaxRoomCount) ++*roomCount;
    ++seatsTaken();
    return roomCount;
}

}  // namespace Arena
