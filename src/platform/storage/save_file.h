#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/storage/changes.h"
#include "platform/storage/sqlite.h"

namespace platform {

/// Keeps the preferences on disk, writing on a thread of its own. What cannot be written is kept
/// and tried again.
class SaveFile {
public:
    /// `Restored` sets the damaged save aside; `RestoredEmpty` found an empty file or none.
    enum class Found { Nothing, Sound, Restored, RestoredEmpty, Lost };

    /// Loads the save into the preferences, or in place of a damaged one the last good copy.
    /// Throws when a save is there but may not be read: playing on would write over it.
    explicit SaveFile(std::filesystem::path folder);
    /// Writes what is left.
    ~SaveFile();

    Found WhatWasFound() const { return found; }
    /// Hands over whole frames, to be written as one transaction.
    void Commit(Preferences::Changes changes);
    /// Returns once all that was handed over is on disk, or an attempt at it has failed.
    void Wait();
    bool HasFailed() const { return hasFailed; }

private:
    void Load();
    void WriteLoop();
    bool TryWrite(const Preferences::Changes& changes);
    /// Throws what kept it from being written.
    void Write(const Preferences::Changes& changes);
    /// From what is on disk. The copy is checked before it takes the old one's place, so that
    /// neither damage nor a full disk can cost the last good copy.
    void KeepGoodCopy();
    void Connect();

    const std::filesystem::path folder;
    Found found = Found::Nothing;
    std::atomic<bool> hasFailed = false;

    // The writer's own once it runs.
    bool damagedFileInPlace = false;
    bool toldOfCopyFailure = false;
    std::optional<Sqlite> connection;

    std::mutex mutex;
    std::condition_variable changed;
    Preferences::Changes pending;
    bool writing = false;
    bool awaited = false;
    bool closing = false;
    std::thread writer;
};

}  // namespace platform
