/*
 * Checks in the save whether a level of the selected campaign stage may be played, and starts the
 * chosen one as a new run.
 */
#include "screens/flow/menu/stage/stage_levels.h"

#include <algorithm>

#include "data/save/data_save_play.h"
#include "data/stages/data_balance_maps.h"
#include "play/run/game_setup.h"
#include "screens/flow/menu/home_manager.h"

namespace StageLevels {

using namespace GameCampaignSetup;

bool IsOpen(int level) {
    if (DataSavePlay::StageTarget() < StageIndex) return false;
    // Level 0 needs only the stage itself; level 2 needs at least one true entry among the results
    // of level 1.
    return level <= 0 ||
           std::ranges::count(DataBalanceMaps::IsMissionCompleted(StageIndex, level - 1), true) > 0;
}

void Launch() {
    GameSetup::SetNewGameCampaign(StageIndex, CurrentChapter, StageMode);
    LeaveForScene(Scene::Play);
}

}  // namespace StageLevels
