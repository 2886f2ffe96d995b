/*
 * Supplies the starting values and the analytics hook for the campaign's saved progress, and
 * stores stage stars and a flag for each game version. A level's stars are separate saved flags,
 * gathered into one array on reading.
 */
#include "data/save/data_save_play.h"

#include "platform/build_settings.h"
#include "screens/flow/instruction_manager.h"
#include "services/analytics/game_analyser.h"

namespace DataSavePlay {
namespace {

constexpr Saved<bool, int, int, int> star{"PLAY_STAR_{0}_{1}_{2}"};
constexpr Saved<bool, std::string_view> startedWithVersion{"CHECK_NEW_VERSION{0}"};

}  // namespace

// A developer starts with the whole campaign open.
int DefaultStageTarget() { return InstructionManager::IgroneProgress() ? 99 : 0; }
// Matches the developer's stage target: stage 99 is in chapter 9.
int DefaultChapterUnlocked() { return InstructionManager::IgroneProgress() ? 9 : 0; }

void ReportStageTarget(int) { GameAnalyser::RefreshUserProperties(); }

Stars GetStageStarNumber(int stage, int level) {
    Stars stars;
    for (int index = 0; index < std::ssize(stars); ++index)
        stars[index] = star(stage, level, index);
    return stars;
}

void SetStageStarNumber(int stage, int level, Stars stars) {
    for (int index = 0; index < std::ssize(stars); ++index) {
        star.Set(stage, level, index, stars[index]);
    }
}

// The key contains the version, so each update has a flag of its own.
bool IsStartWithNewVersion() { return startedWithVersion(platform::Settings().version); }

void SetIsStartWithNewVersion(bool isNew) {
    startedWithVersion.Set(platform::Settings().version, isNew);
}

}  // namespace DataSavePlay
