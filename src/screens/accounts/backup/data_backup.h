#pragma once

#include <functional>

#include "app/singleton.h"

/// Moves the backup between the save and the online database. It outlives boards and scenes, so
/// that nothing can stop a restore halfway. Each call answers once.
class DataBackup : public Singleton<DataBackup> {
public:
    using Result = std::function<void(bool succeeded)>;

    /// Of the signed-in player's document.
    static std::string DocumentPath();

    static void OnBackup(Result resuft);
    /// Replaces the whole save with `jsonDatas`, or without that with the online document. What
    /// the document does not carry, such as the settings, goes back to its default.
    void OnRestore(Result resuft, const std::string& jsonDatas = {});

private:
    Routine IEDownload(Result resuft);
    Routine ApplyRestore(std::string json, Result resuft);
};
