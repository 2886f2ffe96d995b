/*
 * Uploads a score through a chain of routines that share `score`, `timeUTCNow` and `user`.
 * `IEUploadScore` reads the clock and the player's record, then finds a room, saves a new name or
 * goes straight on. These paths meet in `IECheckRoom`, which lets the entry be written or shows
 * that the room has closed. A failed write of the player or the entry offers another try from the
 * start; where a step simply returns, `IETimeOut` brings Continue back.
 */
#include "screens/arena/arena_upload_score.h"

#include "data/save/data_save_profile.h"
#include "engine/core/log.h"
#include "screens/accounts/rank_loading.h"
#include "screens/arena/arena_manager.h"
#include "screens/arena/popup_display_ranking.h"
#include "services/online/wait_task.h"
#include "ui/frame/popup_notice.h"

namespace Arena {

using namespace ArenaManager;
using DataSaveProfile::UserId;
using DataSaveProfile::UserName;

REGISTER_COMPONENT(ArenaUploadScore);

namespace {

constexpr float timeOutSeconds = 10;

}  // namespace

void ArenaUploadScore::Describe(Fields& fields) {
    fields("loading", loading)("displayRank", displayRank)("popupTryAgain", popupTryAgain);
    fields("parentBackToSummary", parentBackToSummary)("btnContinue", btnContinue);
}

void ArenaUploadScore::StartUploadScore(int newScore) {
    node->SetActive(true);
    if (UserId().empty()) return;
    score = newScore;
    btnContinue->SetActive(false);
    loading->onForceBack = [this] { GiveUp(); };
    loading->SetLoadingStatus("Uploading...");
    // Ends the previous try together with its time-out, which would otherwise show Continue too
    // early in this one. It has to come before both `Run` calls.
    StopRoutines();
    Run(IEUploadScore());
    Run(IETimeOut());
}

Routine ArenaUploadScore::IEUploadScore() {
    const auto now = GetTimeNow();
    co_await WaitTask(now);
    timeUTCNow = now.Result();

    const auto stored = Read<UserSave>(UserPath(UserId()));
    co_await WaitTask(stored);
    loading->Off();
    if (!stored.Succeeded()) co_return;

    user = stored.Result().value_or(UserSave::Newcomer());
    // `exchange` stores the current name and gives back the old one for the comparison. An
    // unplaced player needs no separate save for it, since `IEGetNewRoom` ends by uploading the
    // whole record.
    const bool isRenamed = std::exchange(user.userName, UserName()) != UserName();
    if (user.status == UserSave::Status::Unplaced) {
        co_await IEGetNewRoom();
    } else if (isRenamed && user.userId == UserId()) {
        co_await IEUploadUser();
    } else {
        co_await IECheckRoom();
    }
}

// The first player without a room to upload after a season's end begins the next season.
Routine ArenaUploadScore::IEGetNewRoom() {
    const auto stored = Read<RankConfig>(ConfigPath(user.rankIndex));
    co_await WaitTask(stored);
    std::optional<RankConfig> config = stored.Succeeded() ? stored.Result() : std::nullopt;
    if (!config) {
        Log::Info("Need update config.");
    } else if (timeUTCNow < config->Start()) {
        // Nothing is written before the season starts, so the player stays unplaced.
        co_return Log::Info("Out time");
    } else if (timeUTCNow > config->End()) {
        const auto reset = ResetSeason(user.rankIndex, *config, timeUTCNow);
        co_await WaitTask(reset);
        config = reset.Result();
        if (config) {
            // Without the adjustment below, a reading of 12:00:05 against a start at 12:00:06
            // would make `IsOpenFor` false, and the player would be told that their new room is
            // closed.
            Log::Info("Reset season RunTransaction ok");
            // Another player may have begun it, a moment after our reading of the clock.
            timeUTCNow = std::max(timeUTCNow, config->Start());
        }
    }

    // With no config the player is saved without a room, and the next upload tries again. The same
    // follows when `JoinOrCreateRoom` answers `noRoom`, because `Place` then sets the status to
    // unplaced.
    user.Place(-1, noRoom);
    if (config) {
        const auto room = JoinOrCreateRoom(user.rankIndex, config->season);
        co_await WaitTask(room);
        user.Place(config->season, room.Result());
    }
    co_await IEUploadUser();
}

Routine ArenaUploadScore::IEUploadUser() {
    const auto write = Write(UserPath(UserId()), user);
    co_await WaitTask(write);
    if (!write.Succeeded()) co_return OfferToTryAgain();
    Log::Info("Upload data user successed!");
    co_await IECheckRoom();
}

Routine ArenaUploadScore::IECheckRoom() {
    if (user.roomId == noRoom) co_return;
    const auto config = Read<RankConfig>(ConfigPath(user.rankIndex));
    co_await WaitTask(config);
    if (!config.Succeeded() || !config.Result()) co_return;
    // Judged by the time read at the start of the upload, so slow steps in between do not shut the
    // player out.
    if (config.Result()->IsOpenFor(user, timeUTCNow)) co_return co_await IEUploadEntry();

    Log::Info("Notice room closed, can't upload point => back to summary rank.");
    parentBackToSummary->SetActive(true);
    btnContinue->SetActive(true);
}

Routine ArenaUploadScore::IEUploadEntry() {
    const std::string path = EntryPath(user, UserId());
    const auto stored = Read<UserPlay>(path);
    co_await WaitTask(stored);
    // Going on after a failed read would count the stored best as 0 and could replace it with a
    // lower score.
    if (!stored.Succeeded()) co_return;

    // With 1500 stored and 1200 just scored, 1500 is written again. The write still matters then,
    // as it renews the name, avatar and frame that the room sees.
    const float best = std::max<float>(score, stored.Result() ? stored.Result()->score : 0);
    const auto write = Write(path, UserPlay::Mine(best));
    co_await WaitTask(write);
    Log::Info("Upload score {}.", write.Succeeded() ? "success" : "fail");
    if (!write.Succeeded()) co_return OfferToTryAgain();
    co_await IEDisplayRank();
}

Routine ArenaUploadScore::IEDisplayRank() {
    // Shown before the room is read, so that a slow or failed read does not hold the player here.
    btnContinue->SetActive(true);
    const auto room = ReadRoom(user);
    co_await WaitTask(room);
    if (room.Succeeded()) displayRank->DisplayRank(user.rankIndex, user.roomId, room.Result());
}

// Runs beside the upload and does not stop it: after 10 seconds the player may leave while the
// steps go on.
Routine ArenaUploadScore::IETimeOut() {
    co_await RealSeconds(timeOutSeconds);
    btnContinue->SetActive(true);
}

void ArenaUploadScore::OfferToTryAgain() {
    const auto onAnswer = [this](bool triesAgain) {
        triesAgain ? StartUploadScore(score) : btnContinue->SetActive(true);
    };
    popupTryAgain->Setup(onAnswer, {}, true);
}

void ArenaUploadScore::GiveUp() {
    loading->Off();
    btnContinue->SetActive(true);
    popupTryAgain->node->SetActive(false);
    displayRank->node->SetActive(false);
}

}  // namespace Arena
