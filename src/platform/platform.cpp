/*
 * Binds the save, the files and the online database to one data folder that this process locks.
 * `Open` fills `opened`, on which the saving depends: `EndFrame`, `Pause` and `Close` hand the
 * pending preferences to it through `Commit`, and do nothing while it is empty. Trouble with the
 * save, found at opening or while committing, goes into `notices`, which `TakeNotice` empties from
 * the front.
 */
#include "platform/platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>

#include <fmt/format.h>

#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/online/games_platform.h"
#include "platform/online/server.h"
#include "platform/storage/files.h"
#include "platform/storage/save_file.h"
#include "platform/system/links.h"
#include "platform/system/process_records.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr double frameSeconds = 1.0 / 60;

/// Holds a folder against other processes. The system lets go of it however we end.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);  // a failure shows at the first save
        handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Only a lock held elsewhere refuses the launch; a folder that cannot be opened does not.
        // The handle is closed by hand, since the destructor does not run when the constructor
        // throws.
        if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(handle);
            throw std::runtime_error(fmt::format("{} is already running on the save in {}.",
                                                 Settings().productName, folder.string()));
        }
    }

    ~FolderLock() { close(handle); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int handle = -1;
};

struct OpenFolder {
    explicit OpenFolder(const fs::path& folder) : lock(folder), save(folder) {}

    // Declared before `save`, so it is taken before the save is opened and let go only after the
    // save is destroyed.
    FolderLock lock;
    SaveFile save;
    bool toldOfFailure = false;
};

std::optional<OpenFolder> opened;
std::deque<Notice> notices;

void Commit(bool wait) {
    Preferences::Changes changes = Preferences::TakeChanges();
    wait |= changes.awaited;
    opened->save.Commit(std::move(changes));
    if (wait) {
        opened->save.Wait();
    }
    if (opened->save.HasFailed() && !opened->toldOfFailure) {
        opened->toldOfFailure = true;
        notices.push_back(Notice::CannotSave);
    }
}

std::optional<Notice> NoticeOf(SaveFile::Found found) {
    switch (found) {
        case SaveFile::Found::Restored: return Notice::SaveRestored;
        case SaveFile::Found::RestoredEmpty: return Notice::EmptySaveRestored;
        case SaveFile::Found::Lost: return Notice::SaveLost;
        case SaveFile::Found::Nothing:
        case SaveFile::Found::Sound: return std::nullopt;
    }
    return std::nullopt;
}

/// The save on disk becomes the good copy too, as the game may not come back from here.
void CommitAndKeepGoodCopy() {
    // Must come before the commit, which takes the pending changes: asked for afterwards, the copy
    // would wait for another commit.
    Preferences::KeepGoodCopy();
    Commit(true);
}

/// Where HOME is not set, as under some service managers, the user database still knows.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir == '/') {
        return user->pw_dir;
    }
    throw std::runtime_error("No home folder is known: set HOME, or give a data folder.");
}

}  // namespace

fs::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG path counts as unset. With HOME as /home/player and no XDG path, the folder
    // is /home/player/.local/share/aviarel2.
    const fs::path base = xdg && *xdg == '/' ? xdg : HomeFolder() / ".local/share";
    return base / "aviarel2";
}

void Open(const Options& options) {
    const fs::path folder =
        fs::absolute(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
    // Throws before anything below is set, so a refused folder leaves the files and the database
    // where they were.
    opened.emplace(folder);
    if (const auto notice = NoticeOf(opened->save.WhatWasFound())) {
        notices.push_back(*notice);
    }
    if (options.developer) {
        Settings().developer = true;
        Settings().companyName = "Test";  // the name by which the game knows such a build
    }
    Files::SetFolder(folder);
    Server::UseFile(options.databaseFile.empty() ? folder / "online.db" : options.databaseFile);
    GamesPlatform::SetPlayerName(options.playerName);
    Links::SetOpening(options.openLinks);
    ProcessRecords::BeginRun();
}

void BeginFrame() {
    if (Clock::IsVirtual()) {
        // A fixed step, however long the frame really took: 60 frames make one virtual second.
        Clock::Advance(frameSeconds);
    }
}

void EndFrame() {
    if (opened) {
        Commit(false);
    }
}

void Pause() {
    if (opened) {
        CommitAndKeepGoodCopy();
    }
}

void WaitForSave() {
    if (opened) {
        opened->save.Wait();
    }
}

void Close() {
    if (opened) {
        CommitAndKeepGoodCopy();
        ProcessRecords::EndRun();
        // Comes last, as it releases the lock: the save must be written before another process may
        // take the folder. A second `Close` then does nothing.
        opened.reset();
    }
}

std::optional<Notice> TakeNotice() {
    if (notices.empty()) {
        return std::nullopt;
    }
    const Notice oldest = notices.front();
    notices.pop_front();
    return oldest;
}

}  // namespace platform
