#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// What a program does to run the game on this machine: `Open`, then `BeginFrame` and `EndFrame`
/// around every frame, `Pause` on leaving the foreground, and `Close`. Every service also works
/// without any of this, in memory.
namespace platform {

struct Options {
    std::filesystem::path dataFolder;    // empty: `DefaultDataFolder()`
    std::filesystem::path databaseFile;  // empty: in the data folder. Installs may share one
    std::string playerName = "Player";   // who is signed in to the local games platform
    bool developer = false;
    bool openLinks = false;  // otherwise they are only recorded
};

/// Something about the save that the player must be told. `SaveRestored` has set the damaged file
/// aside; `EmptySaveRestored` found an empty file or none, and kept nothing.
enum class Notice { SaveRestored, EmptySaveRestored, SaveLost, CannotSave };

/// "aviarel2" in the XDG data folder.
std::filesystem::path DefaultDataFolder();

/// Takes the data folder and loads the save. Throws, with a line for the player, when another
/// copy of the game holds the folder or the save may not be read.
void Open(const Options& options);
/// In virtual time, lets a sixtieth of a second pass.
void BeginFrame();
/// Commits what the frame wrote; waits for the disk only if the frame asked for a save.
void EndFrame();
/// Commits, keeps a good copy of the save and waits for both. Call it after the game has had its
/// pause notice.
void Pause();
/// Returns once all that the frames committed, and any good copy they asked for, is on disk, or
/// an attempt has failed. Unlike `Pause`, it asks for nothing to be written.
void WaitForSave();
/// The clean quit: saves, keeps a good copy and lets go of the folder. Call it after the game's
/// quit notice.
void Close();

/// The oldest notice not yet taken. Each comes at most once a launch.
std::optional<Notice> TakeNotice();

}  // namespace platform
