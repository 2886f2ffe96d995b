#include "whole_game.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/scenes/scenes_manager.h"
#include "app/scenes/screen_loading.h"
#include "app/startup.h"
#include "data/balance/data_balance_play.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_challenges.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"
#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "play/run/game_setup.h"
#include "screens/equipment/item_trial.h"
#include "ui/frame/board_ui_manager.h"

namespace WholeGame {
namespace {

using namespace BoardNames;

/// Those of the menu; the others belong to a run.
constexpr std::array menuBoards{
    boardArena,     boardBattlePass,   boardChallenges, boardChapter,   boardDailyLogin,
    boardEquipment, boardEvents,       boardHome,       boardInventory, boardOfflineRewards,
    boardProfile,   boardProgressPath, boardQuest,      boardSettings,  boardShop,
    boardSpaceship, boardStage,        boardTalents,    boardTournament};
constexpr int framesPerBoard = 10;
constexpr int framesOfARun = 300;
/// In game frames: a launch that takes longer has come to a dead end.
constexpr int patience = 60 * 30;

bool IsSettled() {
    return Scenes::Current() != "Logon" && !ScenesManager::IsLoading() &&
           !ScreenLoading::IsCovering();
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Game::RunFrame();
}

void RunUntil(const std::function<bool()>& holds, const std::string& what) {
    for (int frame = 0; !holds(); ++frame) {
        if (frame == patience) {
            Fail(fmt::format("never reached {} from {} (loading {}, covered {})", what,
                             Scenes::Current(), ScenesManager::IsLoading(),
                             ScreenLoading::IsCovering()));
        }
        Game::RunFrame();
    }
}

/// Answers whether it stayed there: the menu sends a brand-new player on to a run.
bool Enter(Scene scene, const std::string& name) {
    ScenesManager::LoadScene(scene);
    RunUntil([] { return IsSettled() && !ScenesManager::HasPendingLoad(); }, name);
    return Scenes::Current() == name;
}

/// As at a launch: the logon reads the save and chooses between the menu and a first run. Answers
/// whether the menu can be reached.
bool Launch() {
    static bool isStarted = false;
    if (!std::exchange(isStarted, true)) {
        Game::Start();
    } else {
        Enter(Scene::Logon, "Logon");
    }
    RunUntil([] { return IsSettled() && !ScenesManager::HasPendingLoad(); }, "the logon's end");
    if (Scenes::Current() == "Menu") return true;
    RunFrames(framesOfARun);
    return Enter(Scene::Menu, "Menu");
}

/// The fuzzer leaves through `exit`, and the game's threads end there. Set once the first input
/// has played, the end comes before the statics that the play brought to life go, as it would in
/// a `main`; an owner of a thread that comes to life later ends its thread itself as it goes.
void EndTheThreadsAtTheExit() {
    static bool isSet = false;
    if (!std::exchange(isSet, true)) std::atexit(Background::End);
}

void OpenEveryBoard() {
    for (const char* board : menuBoards) {
        BoardUIManager::OpenBoard(board);
        RunFrames(framesPerBoard);
        BoardUIManager::CloseAll();
    }
}

/// The stage, level, challenge or item that the save names.
void StartRun(unsigned choice) {
    using namespace DataBalancePlay;
    switch (choice % 3) {
        case 0: {
            const int stage = DataSavePlay::StageTarget();
            GameSetup::SetNewGameCampaign(stage, stage / stagesPerChapter,
                                          DataSavePlay::StageLevelPlay(stage));
            break;
        }
        case 1: {
            const int kind = static_cast<int>(choice / 3 % 2);
            GameSetup::SetNewGameChallenge(kind, DataSaveChallenges::ChallangeLevel(kind), {});
            break;
        }
        case 2: {
            const int wish = DataSaveShop::WishOfLegendaryBox();
            const int item = ItemCatalogue::Contains(wish) ? wish : 0;
            GameSetup::SetNewGameTrial(item, TrialSquadron(0, item));
            break;
        }
    }
    BoardUIManager::CloseAll();
    if (!Enter(Scene::Play, "Play")) Fail("a run ended up in " + Scenes::Current());
    RunFrames(framesOfARun);
}

}  // namespace

void FailOnLoggedErrors() {
    Log::SetFilter(LogLevel::Warning);
    Log::SetSink([](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) Fail("Logged: " + text);
    });
}

void Play(unsigned choice) {
    if (Launch()) OpenEveryBoard();
    StartRun(choice);
    EndTheThreadsAtTheExit();
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

}  // namespace WholeGame
