/*
 * Uploads the save as one JSON document, and replaces the save with such a document, given as text
 * or downloaded. A restore runs as a routine: fetch if needed, parse, wait, swap the save, wait,
 * answer. Parsing comes before the swap, so a text that cannot be read leaves the save untouched.
 * The player's id decides the online path and is carried across the swap.
 */
#include "screens/accounts/backup/data_backup.h"

#include "data/balance/data_balance_play.h"
#include "data/save/data_save_profile.h"
#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "screens/accounts/backup/backup_datas.h"
#include "services/online/firebase_database_manager.h"

REGISTER_COMPONENT(DataBackup);

using DataSaveProfile::UserId;

namespace {

// In real seconds.
constexpr float waitBeforeWipe = 1.1f;
constexpr float waitAfterWrite = 2;
/// An answer that came much later would wipe what the player had earned since.
constexpr float downloadTimeout = 15;

std::optional<BackupDatas> Parse(const std::string& json) {
    try {
        return BackupDatas::FromJson(json);
    } catch (const JsonError& error) {
        Log::Warning("Restore failed: backup data could not be parsed. {}", error.what());
        return std::nullopt;
    }
}

bool TryReplaceSave(const BackupDatas& document, std::string_view failure) {
    try {
        PlayerPreferences::DeleteAll();
        document.OverwriteToPrefs();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} {}", failure, error.what());
        return false;
    }
}

/// All in one frame, which is one transaction: a quit finds either the old save or the new.
bool ReplaceSave(const BackupDatas& document) {
    // Both copies must be taken before TryReplaceSave, whose first step is to delete the
    // preferences.
    const BackupDatas previous = BackupDatas::LoadFromPrefs();
    const std::optional<std::string> userId = UserId.Find();
    const bool restoredOk = TryReplaceSave(document,
                                           "Restore failed while writing data back, rolling back "
                                           "to the player's previous local data.");
    // A write that threw halfway leaves a mix, so the rollback goes through the same wipe before
    // it writes the old data.
    if (!restoredOk) TryReplaceSave(previous, "Rollback after failed restore also failed.");
    DataBalancePlay::RepairProgress();  // a document may hold a target that its stars disprove
    UserId.Restore(userId);  // online paths are built from it, so no document may choose it
    PlayerPreferences::Save();
    return restoredOk;
}

}  // namespace

std::string DataBackup::DocumentPath() { return "/DataUsers/" + UserId(); }

void DataBackup::OnBackup(Result resuft) {
    // Without an id the path would be just "/DataUsers/", the parent of the players' documents.
    if (UserId().empty()) return resuft(false);
    FirebaseDatabaseManager::UploadDatabase(DocumentPath(), BackupDatas::LoadFromPrefs().ToJson(),
                                            std::move(resuft));
}

// A given text wins and needs no account; only the online document needs an id.
void DataBackup::OnRestore(Result resuft, const std::string& jsonDatas) {
    if (!jsonDatas.empty()) {
        Run(ApplyRestore(jsonDatas, std::move(resuft)));
    } else if (UserId().empty()) {
        resuft(false);
    } else {
        Run(IEDownload(std::move(resuft)));
    }
}

Routine DataBackup::IEDownload(Result resuft) {
    struct Answer {
        bool hasCome = false;
        std::optional<platform::Snapshot> snapshot;
    };
    // Shared with the callback, because an answer may come after the routine has given up. If it
    // takes 20 seconds, the loop has ended at 15 and a failure was reported; the late answer fills
    // a struct that nobody reads.
    const auto answer = std::make_shared<Answer>();
    FirebaseDatabaseManager::DownloadDatabase(DocumentPath(), [answer](const auto* snapshot) {
        answer->hasCome = true;
        // Copied, since the routine may read it on a later frame, after the callback has returned.
        if (snapshot) answer->snapshot = *snapshot;
    });
    const float deadline = Time::RealNow() + downloadTimeout;
    while (!answer->hasCome && Time::RealNow() < deadline) co_await NextFrame();

    if (answer->snapshot && answer->snapshot->Exists()) {
        co_await ApplyRestore(answer->snapshot->RawJson(), resuft);
    } else {
        Log::Info("{}", answer->snapshot ? "No data loaded!" : "Load data failed!");
        resuft(false);
    }
}

Routine DataBackup::ApplyRestore(std::string json, Result resuft) {
    const std::optional<BackupDatas> document = Parse(json);
    if (!document) co_return resuft(false);
    co_await RealSeconds(waitBeforeWipe);
    const bool restoredOk = ReplaceSave(*document);
    co_await RealSeconds(waitAfterWrite);
    resuft(restoredOk);
}
