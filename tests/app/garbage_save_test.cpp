/*
 * Launches the game on a save where each key that can be found holds the same garbage, and expects
 * it to get past loading without logging an error. The keys are gathered from the source text
 * itself and filled in with a range of ids. Each launch uses one garbage value together with one
 * choice of stage target.
 */
#include <climits>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/scenes/scenes_manager.h"
#include "app/scenes/screen_loading.h"
#include "app/startup.h"
#include "data/save/data_save_play.h"
#include "engine/core/data_folder.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "platform/storage/files.h"
#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;
using platform::Preferences::Value;

/// Every text in the sources that is shaped like a key, so that a new key is covered unasked.
std::set<std::string> KeyPatterns() {
    // A capital followed by at least five more characters, so "RESOURCE_GOLD" and
    // "ROLL_MENU_EXPANDED_{0}" match while "Prefs" is too short.
    static const std::regex keyText(R"re("([A-Z][\w{}-]{5,})")re");
    std::set<std::string> patterns;
    const fs::path sources = fs::canonical(DataFolder() / "resources") / "../../src";
    for (const auto& file : fs::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file()) continue;
        std::ifstream lines(file.path());
        for (std::string line; std::getline(lines, line);) {
            if (line.find('"') == line.npos || line.starts_with('#')) continue;
            for (std::sregex_iterator key(line.begin(), line.end(), keyText), end; key != end;
                 ++key) {
                patterns.insert((*key)[1]);
            }
        }
    }
    return patterns;
}

void FillEveryKey(const Value& garbage) {
    for (const std::string& pattern : KeyPatterns()) {
        for (const int id : {0, 1, 2, 3, 4, 5, 15, 1000, 1005, 2000, 3000}) {
            for (const int second : {0, 1, 2}) {
                // Each pattern is written 33 times, for 11 ids and 3 second numbers. With id 1000,
                // "ROLL_MENU_EXPANDED_{0}" becomes "ROLL_MENU_EXPANDED_1000"; a pattern without a
                // placeholder just gets the same key again.
                platform::Preferences::Set(Format(pattern, id, second, 0), garbage);
            }
        }
    }
}

/// The garbage, and the stage target that is kept sound to choose the scene, if any.
class SlowGarbageSave : public SceneTest,
                        public testing::WithParamInterface<std::tuple<Value, std::optional<int>>> {
};

TEST_P(SlowGarbageSave, DoesNotStopALaunch) {
    const auto& [garbage, stageTarget] = GetParam();
    platform::Clock::UseVirtualTime();
    FillEveryKey(garbage);
    // If the search through the sources found nothing, the launch would pass without testing
    // anything.
    ASSERT_TRUE(platform::Preferences::HasKey("RESOURCE_GOLD"));
    // Must follow the filling, which would overwrite it.
    if (stageTarget) DataSavePlay::StageTarget.Set(*stageTarget);
    platform::Files::Write("Prefs", "\xff not a file of ours");

    std::string errors;
    Log::SetSink([&](LogLevel level, const std::string& text) {
        if (level > LogLevel::Warning) errors += text + '\n';
    });
    Game::Start();
    EXPECT_TRUE(RunUntil([] {
        return Scenes::Current() != "Logon" && !ScenesManager::IsLoading() &&
               !ScreenLoading::IsCovering();
    }));
    RunSeconds(5);
    // The sink refers to a local string, so it has to go before the test returns.
    Log::SetSink({});
    EXPECT_EQ(errors, "");
}

const Value garbage[] = {
    INT_MIN, -7, 999, INT_MAX, NAN, "\xff{[,I", "[{\"id\":-9},null]", "9223372036854775807"};

// Eight values with three targets make 24 launches; without a target, that key keeps its garbage
// too.
INSTANTIATE_TEST_SUITE_P(EveryKey, SlowGarbageSave,
                         testing::Combine(testing::ValuesIn(garbage),
                                          testing::Values(std::nullopt, 1, 20)));

}  // namespace
