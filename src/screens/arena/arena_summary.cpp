/*
 * Drives the arena's league board. `StartCheckArena` only checks the connection and ends at a
 * notice, while `OnLogInArena` runs a chain of routines that fetch the time, the player's record,
 * the tier's config and the room. An open season is then displayed with a running clock; a closed
 * one is settled by `IECloseSeason`, which moves the player to their next tier. A database step
 * that fails ends the chain at `OfferToTryAgain`. On the way the chain sets `currentRank` and
 * `currentMap`, from which `StartRun` sets up the game.
 */
#include "screens/arena/arena_summary.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "app/network.h"
#include "data/balance/run/data_balance_arena.h"
#include "data/save/data_save_profile.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_talent.h"
#include "engine/text/label.h"
#include "play/run/game_setup.h"
#include "screens/accounts/rank_loading.h"
#include "screens/arena/arena_manager.h"
#include "screens/arena/popup_quick_play.h"
#include "screens/arena/popup_summary_rank.h"
#include "screens/arena/rank_list.h"
#include "screens/arena/tier_badge.h"
#include "screens/flow/menu/home_manager.h"
#include "services/online/wait_task.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_notice.h"

using DataBalanceArena::MaxRoomCount;
using DataBalanceArena::MinRoomCount;
using DataSaveProfile::UserId;
using language::LanguageManager::GetText;
using platform::DateTime;

namespace Arena {

using namespace ArenaManager;

REGISTER_COMPONENT(ArenaSummary);

namespace {

/// From 1. A player whom the room does not list comes after its last seat.
int PlaceIn(const RoomEntries& entries, const std::string& userId) {
    // The lowest score comes first, so the distance to the end is the place: of 5 entries the last
    // gives 1 and the first gives 5.
    const auto entry = std::ranges::find(entries, userId, &RoomEntries::value_type::first);
    return entry == entries.end() ? MaxRoomCount + 1 : static_cast<int>(entries.end() - entry);
}

}  // namespace

void ArenaSummary::Describe(Fields& fields) {
    fields("loading", loading)("popupQuickPlay", popupQuickPlay);
    fields("popupNoInternet", popupNoInternet)("popupTryAgain", popupTryAgain);
    fields("popupServerMaintenance", popupServerMaintenance)("popupSummaryRank", popupSummaryRank);
    fields("iconRenderers", iconRenderers)("textName", textName)("textDesc", textDesc);
    fields("textTime", textTime)("textRoom", textRoom)("textMedal", textMedal);
    fields("requiredPlayFirst", requiredPlayFirst)("ranks", ranks);
    fields("OnClickPlay", &ArenaSummary::OnClickPlay)("OnLogInArena", &ArenaSummary::OnLogInArena);
}

// Medals can be spent in `ArenaShop` while this board exists, and a purchase there posts this
// event.
void ArenaSummary::OnEnable() { Events::Listen(EventID::GRUpdate, this, &ArenaSummary::SetMedals); }

// The checks

void ArenaSummary::StartCheckArena() {
    loading->onForceBack = Quit;
    CheckServerConnection();
}

void ArenaSummary::CheckServerConnection() {
    SetBoardEmpty();
    if (Network::InternetAccess()) {
        popupServerMaintenance->Setup([](bool) { Quit(); }, {}, true);
    } else {
        popupNoInternet->Setup([this](bool) { OfferToTryAgain(); }, {}, true);
    }
}

// Leaving after either answer is an offline player's way out of the two notices.
void ArenaSummary::OfferToTryAgain() {
    loading->Off();
    // The login routines end here too after a failure. An answer then leads to the connection
    // check, not back into the login.
    popupTryAgain->Setup([this](bool) { CheckServerConnection(); }, Quit, true);
}

void ArenaSummary::Quit() {
    BoardUIManager::SwitchBoard(BoardNames::boardArena, BoardNames::boardHome);
}

// The league

void ArenaSummary::OnLogInArena() {
    // Must come before `Run`, because it stops the component's routines. It also ends an earlier
    // login, which would otherwise go on filling the same labels.
    SetBoardEmpty();
    Run(IELogIn());
}

Routine ArenaSummary::IELogIn() {
    loading->SetLoadingStatus("Get date time utc...");
    // No check for success is needed, as this task completes only once the time has come.
    const auto now = GetTimeNow();
    co_await WaitTask(now);

    loading->SetLoadingStatus("Downloading data rank user...");
    const auto stored = Read<UserSave>(UserPath(UserId()));
    co_await WaitTask(stored);
    // A failed read must not pass for an empty one. Only a read that succeeds without a record
    // makes the player a newcomer, who has no room and so is asked to play first.
    if (!stored.Succeeded()) co_return OfferToTryAgain();

    const UserSave user = stored.Result().value_or(UserSave::Newcomer());
    SetIcons(user.rankIndex);
    if (!user.HasRoom()) co_return SetDisplayFirstPlay();
    co_await IELoadRoom(user, now.Result());
}

Routine ArenaSummary::IELoadRoom(UserSave user, DateTime timeUTCNow) {
    loading->SetLoadingStatus("Downloading config...");
    const auto stored = Read<RankConfig>(ConfigPath(user.rankIndex));
    co_await WaitTask(stored);
    if (!stored.Succeeded() || !stored.Result()) co_return OfferToTryAgain();
    const RankConfig config = *stored.Result();
    currentMap = config.mapIndex;

    // Read before the season is checked because both outcomes need it: an open room is listed, and
    // a closed one decides the player's place.
    const auto room = ReadRoom(user);
    co_await WaitTask(room);
    if (!room.Succeeded()) co_return OfferToTryAgain();
    // Closed also means that the tier has moved on: a player placed in season 4 is settled here
    // even while season 5 is running.
    if (!config.IsOpenFor(user, timeUTCNow)) co_return co_await IECloseSeason(user, room.Result());

    loading->Off();
    // Started side by side rather than awaited, so that the clock runs while the list is still
    // being shown.
    Run(IEDisplayRank(user.roomId, room.Result()));
    Run(UpdateTimer(timeUTCNow, config.End()));
}

Routine ArenaSummary::IECloseSeason(UserSave user, RoomEntries listPDatas) {
    // Kept because `user.rankIndex` is overwritten below and the popup shows both the old tier and
    // the new one.
    const int playedRank = user.rankIndex;
    const int place = PlaceIn(listPDatas, UserId());
    user.rankIndex = DataBalanceArena::GetNextRank(playedRank, place, std::ssize(listPDatas));
    // Without a room the record no longer leads to `IELoadRoom`, so the same season cannot move
    // the player twice. The next score upload finds the player unplaced and seeks a new room.
    user.Place(-1, noRoom);
    const auto write = Write(UserPath(UserId()), user);
    co_await WaitTask(write);
    // The new tier is shown only after it has been written; until then the board keeps the old
    // icons.
    if (!write.Succeeded()) co_return OfferToTryAgain();

    SetIcons(user.rankIndex);
    SetDisplayFirstPlay();
    popupSummaryRank->Setup(playedRank, place, user.rankIndex);
}

Routine ArenaSummary::IEDisplayRank(int roomId, RoomEntries listPDatas) {
    const int count = static_cast<int>(listPDatas.size());
    // A room below the minimum gets the tip about the players it needs, and its count turns red.
    const bool isTooSmall = count < MinRoomCount;
    if (isTooSmall) {
        textDesc->SetText(
            Format(GetText("txt_arena_tip2"), Format("<color=green>{0}</color>", MinRoomCount)));
    }
    textRoom->SetText(Format("{0}: {1} ( <color={2}>{3}/{4}</color> )", GetText("txt_room"), roomId,
                             isTooSmall ? "red" : "green", count, MaxRoomCount));
    co_await ranks->IEShow(listPDatas);
}

Routine ArenaSummary::UpdateTimer(DateTime now, DateTime end) {
    const std::string endsIn = GetText("txt_end_in");
    // The time is carried forward from the login's reading, one second a round, so the device's
    // clock plays no part. An `end` already reached leaves the label as it was.
    for (; now < end; now = now.AddSeconds(1)) {
        textTime->SetText(endsIn + ": " + MyLibrary::GetStringTimeSpanNoChar(end - now));
        // Red marks the last 24 hours; exactly one day left is still white.
        textTime->color = (end - now).TotalDays() < 1 ? Colors::red : Colors::white;
        co_await RealSeconds(1);
    }
}

// The view

void ArenaSummary::SetBoardEmpty() {
    // Comes first so that no routine of an earlier visit, such as the timer, writes to the labels
    // after they are cleared.
    StopRoutines();
    loading->Off();
    popupQuickPlay->node->SetActive(false);
    popupNoInternet->node->SetActive(false);
    popupServerMaintenance->node->SetActive(false);
    popupSummaryRank->node->SetActive(false);
    requiredPlayFirst->SetActive(false);
    ranks->Clear();
    for (const auto& icon : iconRenderers) icon->node->SetActive(false);
    textDesc->SetText(GetText("txt_arena_tip"));
    for (const auto& label : {textName, textTime, textRoom, textMedal}) label->SetText("-");
    textTime->color = Colors::white;
}

void ArenaSummary::SetIcons(int rankIndex) {
    currentRank = rankIndex;
    // With 5 icons and tier 3 the first icon gets 3 - 2 = 1 and the middle one 3. At tier 0 the
    // first gets -2, so `Show` has to cope with numbers outside the league.
    int tier = rankIndex - static_cast<int>(iconRenderers.size() / 2);
    for (const auto& icon : iconRenderers) icon->Show(tier++);
    SetTexts(rankIndex);
}

void ArenaSummary::SetTexts(int rankIndex) {
    textName->SetText(TierName(rankIndex));
    SetMedals();
}

void ArenaSummary::SetMedals() {
    textMedal->SetText(Format("{0:N0}", DataSaveResources::ArenaMedal()));
}

void ArenaSummary::SetDisplayFirstPlay() {
    loading->Off();
    requiredPlayFirst->SetActive(true);
}

// The run

void ArenaSummary::OnClickPlay() {
    const bool ownsTalents = DataSaveTalent::TalentNumber(0) >= 0;
    // The popup receives the start of the run as its callback, so on that path nothing starts
    // until the popup calls it.
    ownsTalents ? popupQuickPlay->Setup([this] { StartRun(); }) : StartRun();
}

void ArenaSummary::StartRun() {
    GameSetup::SetNewGameArena(currentRank, currentMap);
    LeaveForScene(Scene::Play);
}

}  // namespace Arena
