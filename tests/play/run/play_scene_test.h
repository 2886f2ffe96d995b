#pragma once

#include "data/save/data_save_play.h"
#include "play/run/base_health.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_session_tracker.h"
#include "play/run/game_setup.h"
#include "play/run/run_events.h"
#include "play/run/run_ship.h"
#include "services/services_fixture.h"

/// The real Play scene, for a player who is past the lessons.
class PlaySceneTest : public ServicesTest {
protected:
    PlaySceneTest() {
        DataSavePlay::StageTarget.Set(8);
        GameSetup::SetNewGameCampaign(2, 0, 0);
    }

    /// Loads the run that is set up, and plays its opening.
    static void Begin() {
        Scenes::LoadNow("Play");
        ASSERT_TRUE(RunUntil(GameSessionTracker::InCombat));
    }

    static Ref<BaseHealth> Ship() { return GamePlayManager::Instance()->Ship()->Health(); }
};
