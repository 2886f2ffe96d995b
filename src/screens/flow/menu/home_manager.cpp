#include "screens/flow/menu/home_manager.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "app/boot_timeline.h"
#include "app/scenes/loading_manager.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "engine/core/random.h"
#include "play/run/game_main_threads.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "play/run/trial_stat_override.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/menu/trial_return.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"

namespace {

bool IsBrandNewPlayer() {
    return DataSaveProgressPath::XP() < DataBalanceProgressPath::GetNodeXP(1) &&
           DataSavePlay::StageTarget() == 0 && !InstructionManager::IgroneInstruction();
}

}  // namespace

void HomeManager::Wake() {
    TrialStatOverride::Clear();
    DataBalanceProgressPath::MigrateReorderedEquipmentNodes();
    DataSaveEquipments::MigrateFreeMainGuns();

    redirectingToPlay = IsBrandNewPlayer();
    if (redirectingToPlay) return ScenesManager::LoadScene(Scene::Play);
    DataSaveEquipments::Datas();
}

void HomeManager::Start() {
    if (redirectingToPlay || ScenesManager::HasPendingLoad()) return;
    GameTimer::RawTimeScale = 1;
    Time::SetScale(1);
    GameMainThreads::Instance();
    GameAnalyser::Initialize();
    LoadingManager::CloseScene(true);
    IntructionObject::Hide();
    BoardUIManager::CloseAll();

    OpenFirstBoards();
    GameTrialSetup::IdTrial = noItem;
    Run(IEReveal());
}

void HomeManager::OpenFirstBoards() {
    if (TrialReturn::HasReturn()) {
        TrialReturn::ReopenBoards();
    } else if (GameTrialSetup::IdTrial != noItem) {
        EquipmentRoute::IdGo = GameTrialSetup::IdTrial;
        BoardUIManager::OpenBoard(BoardNames::boardEquipment);
    } else {
        BoardUIManager::OpenBoard(std::exchange(BoardDefault, BoardNames::boardHome));
        if (!BoardAdditive.empty()) BoardUIManager::OpenBoard(std::exchange(BoardAdditive, {}));
    }
}

Routine HomeManager::IEReveal() {
    co_await EndOfFrame();
    BootTimeline::Step("3b_menu");
    LoadingManager::OpenScene(false);
    Oru::AudioManager::PlayMusic(cosmeticRandom.Range(0, 2) == 0 ? AllClipName::Bgm_Home1
                                                                 : AllClipName::Bgm_Home2);
}

void LeaveForScene(Scene scene) {
    BoardUIManager::CloseAll();
    LoadingManager::CloseScene(false, [scene] { ScenesManager::LoadScene(scene); });
}

REGISTER_COMPONENT(HomeManager);
