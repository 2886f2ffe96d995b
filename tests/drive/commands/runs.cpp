/*
 * Starts a run in one of four modes straight from a script, then lets the script hurt the ship and
 * look at the world while the run goes on. `run` waits for a settled scene, has its words checked
 * and passed to GameSetup, and only then closes the boards and loads the play scene, so an unfit
 * word fails before that. The `run` part of `state` reports the ship and the tallies once a run
 * exists.
 */
#include "app/pool/object_pool.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "app/scenes/screen_loading.h"
#include "data/balance/data_balance_play.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "play/run/base_health.h"
#include "play/run/data_collect.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_setup.h"
#include "play/run/run_ship.h"
#include "ui/frame/board_ui_manager.h"

namespace {

// Reads the word as an index from 0 to count - 1: with a count of 2, both -1 and 2 fail.
int IntIn(const drive::Command& command, size_t index, int count) {
    const int value = command.Int(index);
    if (value < 0 || value >= count) drive::Fail(command.Text(index) + " is out of range");
    return value;
}

void SetUpCampaign(const drive::Command& command) {
    using namespace DataBalancePlay;
    // Stages are counted from 0 through all chapters, so the division gives the chapter: were
    // there 10 stages in each, stage 23 would lie in chapter 2.
    const int stage = IntIn(command, 1, NumberChapter * stagesPerChapter);
    GameSetup::SetNewGameCampaign(stage, stage / stagesPerChapter, IntIn(command, 2, NumberLevel));
}

void SetUpChallenge(const drive::Command& command) {
    using namespace GameChallengeSetup;
    const std::string& name = command.Text(1);
    // Two kinds go by name; any other word must be the number 0 or 1.
    const int kind = name == "rescue" ? Rescue : name == "protect" ? Protect : IntIn(command, 1, 2);
    Missions chosen{};
    // The words from 3 on are indexes of missions to switch on. Repeating one changes nothing, and
    // one past the end fails before it is written.
    for (size_t word = 3; command.Has(word); ++word) {
        chosen[IntIn(command, word, chosen.size())] = true;
    }
    GameSetup::SetNewGameChallenge(kind, command.Int(2), chosen);
}

void SetUpTrial(int id) {
    if (!ItemCatalogue::Contains(id)) drive::Fail("the catalogue has no such item");
    DataSaveEquipments::CheckInit();
    SaveSquadron squadron = DataSaveEquipments::GetSaveSquadron(0);
    if (ItemCatalogue::IsFuselage(id)) {
        squadron.idSpaceship = id;
    } else {
        // A kind of value 1 goes to slot 0. `at` throws on a slot out of range, which fails the
        // command.
        const int slot = static_cast<int>(KindOfItem(id)) - 1;
        squadron.leftEquipments.at(slot) = squadron.rightEquipments.at(slot) = id;
    }
    GameSetup::SetNewGameTrial(id, squadron);
}

/// The logon, and any load under way, would put their own run in place of ours.
bool IsSceneSettled() {
    return Scenes::Current() != "Logon" && !ScenesManager::IsLoading() &&
           !ScreenLoading::IsCovering();
}

Ref<BaseHealth> ShipHealth() {
    // Without a player the ship is not asked for, and the null goes on to the callers, which test
    // for it.
    const Ref<IRunShip> ship =
        GameManager::Player() ? GamePlayManager::Instance()->Ship() : nullptr;
    return ship ? ship->Health() : nullptr;
}

}  // namespace

DRIVER_COMMAND(run) {
    const std::string& mode = command.Text(0);
    // An empty scene name differs from "Logon" and could pass for settled, so it is refused first.
    if (Scenes::Current().empty()) drive::Fail("the game is not launched");
    drive::StepUntil(IsSceneSettled, drive::defaultPatience, "a scene to start from");
    if (mode == "campaign") {
        SetUpCampaign(command);
    } else if (mode == "challenge") {
        SetUpChallenge(command);
    } else if (mode == "arena") {
        GameSetup::SetNewGameArena(command.Int(1), command.Int(2));
    } else if (mode == "trial") {
        SetUpTrial(command.Int(1));
    } else {
        drive::Fail("a run is campaign, challenge, arena or trial");
    }
    BoardUIManager::CloseAll();
    // Nothing here waits for the play scene to be ready; a script does that with `until scene`.
    LoadingManager::CloseScene(true, [] { ScenesManager::LoadScene(Scene::Play); });
}

/// `hurt SHARE`: a hit of that share of the ship's full health, for reaching its death.
DRIVER_COMMAND(hurt) {
    const Ref<BaseHealth> health = ShipHealth();
    if (!health) drive::Fail("there is no ship");
    // The share is of startHp, not of what is left: 0.5 with a startHp of 200 deals 100, however
    // hurt the ship is.
    health->TakeDamage({health->startHp * command.Float(0)}, true);
}

DRIVER_COMMAND(world) {
    drive::Json& objects = command.answer["objects"] = drive::Json::array();
    for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
        const Node& node = *pooled->node;
        drive::Json object = {{"id", pooled->GetID()},
                              {"x", node.Position().x},
                              {"y", node.Position().y},
                              {"layer", node.GetLayer().Name()}};
        if (const auto health = node.Get<IHealth>()) object["hp"] = health->GetCurrentHealth();
        objects.push_back(std::move(object));
    }
}

// Without a run no field is added, and without a ship only `ship` is left out, so a script must
// allow for either.
DRIVER_STATE(run) {
    if (!GameManager::Instance()) return;
    if (const Ref<BaseHealth> health = ShipHealth()) {
        const Vec2 place = GameManager::Player()->Position();
        state["ship"] = {
            {"x", place.x}, {"y", place.y}, {"hp", health->currentHp}, {"maxHp", health->startHp}};
    }
    state.update({{"kills", DataCollect::Kill},
                  {"enemies", DataCollect::EnemyCount},
                  {"gold", DataCollect::Gold},
                  {"power", DataCollect::Power}});
}
