// Restores any document as the cloud would hand it over: it must be refused or taken whole, and a
// save that took it must play, from the launch through every board to a run, with no logged error.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/preferences.h"
#include "screens/accounts/backup/backup_datas.h"
#include "whole_game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WholeGame::FailOnLoggedErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Preferences::DeleteAll();
    std::optional<BackupDatas> document;
    try {
        document = BackupDatas::FromJson(text);
    } catch (const JsonError&) {
        return 0;
    }
    if (!document) return 0;
    document->OverwriteToPrefs();
    // Whatever a restore wrote, the next backup must restore too.
    try {
        if (!BackupDatas::FromJson(BackupDatas::LoadFromPrefs().ToJson())) __builtin_trap();
    } catch (const JsonError&) {
        __builtin_trap();
    }
    WholeGame::Play(size);
    return 0;
}
