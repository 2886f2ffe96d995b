#include "drive/driver.h"
#include "play/run/data_collect.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_session_tracker.h"
#include "play/run/hud/run_hud.h"
#include "play/run/items/item_manager.h"
#include "play/run/run_boards.h"

/// `result victory|defeat KILL_SHARE GOLD [LOOT_BOXES [ARENA_POINTS]]` ends the run with that
/// tally, without playing it.
DRIVER_COMMAND(result) {
    if (!GameManager::Instance()) drive::Fail("there is no run");
    DataCollect::Kill = RoundToInt(DataCollect::EnemyCount * command.Float(1));
    DataCollect::Gold = command.Int(2);
    DataCollect::LootBox = command.Has(3) ? command.Int(3) : 0;
    DataPlayArena::ArenaPoint = command.Has(4) ? command.Int(4) : 0;
    GameSessionTracker::EndRun(command.Text(0));
    GameManager::Instance()->isPause = true;
    const Ref<GamePlayManager> rules = GamePlayManager::Instance();
    rules->SetShipInPlay(false);
    rules->StopPlayerAttack();
    rules->hud->node->SetActive(false);
    RunBoards::OpenEndgame(command.Text(0) == "victory");
}

/// `supply ID LEVEL` notes it as taken.
DRIVER_COMMAND(supply) { ItemManager::Instance()->TakeSupply(command.Int(0), command.Int(1)); }
