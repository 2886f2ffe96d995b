/*
 * Carries the game from start to quit. Starting runs in three steps: one set of hooks before a
 * scene exists, then the repair of progress and the load of the logon scene, then a second set
 * that adds nodes and starts the services. After that the caller drives the engine frame by frame,
 * and passes on pauses and the end.
 */
#include "app/startup.h"

#include "app/audio/button_sound.h"
#include "app/boot_timeline.h"
#include "app/prefs/preferences_file.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "data/balance/data_balance_play.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/text/fonts.h"
#include "platform/build_settings.h"
#include "platform/platform.h"
#include "screens/rewards/time_manager.h"
#include "services/app_phase.h"
#include "services/services.h"
#include "tools/fps_display.h"

namespace {

void DisableInfoLogs() { Log::SetFilter(LogLevel::Warning); }

// Only developer builds get this node. It starts with its display off and outlives scene changes.
void AddHiddenFpsDisplay() {
    const Ref<Node> node = Node::Create("FPSDisplay");
    node->KeepAcrossScenes();
    node->Add<Oru::FPSDisplay>()->display = false;
}

void AddPreferencesFile() {
    const Ref<Node> node = Node::Create("PreferencesFile");
    node->KeepAcrossScenes();
    node->Add<PreferencesFile>();
}

void BeforeFirstScene() {
    Fonts::LoadAhead();
    DisableInfoLogs();
    ScenesManager::ResetRunnerState();
    LoadingManager::ResetDeferredCalls();
    AppPhase::ResetOnLoad();
    BootTimeline::MarkEngineReady();
    Button_Sound::SoundAllButtons();
}

/// The first scene has woken, and nothing in it has started yet.
void AfterFirstScene() {
    BootTimeline::MarkScene0();
    AddPreferencesFile();
    Services::Start();
    TimeManager::CreateInstance();
    if (platform::Settings().developer) AddHiddenFpsDisplay();
}

}  // namespace

void Game::Start() {
    BeforeFirstScene();
    DataBalancePlay::RepairProgress();  // the logon decides on the save as it was loaded
    Scenes::LoadNow("Logon");
    AfterFirstScene();
}

void Game::RunFrame(const std::function<void()>& draw) {
    platform::BeginFrame();
    Engine::RunFrame(draw);
    platform::EndFrame();
}

// The engine hears of both directions, the platform only of going to the background, and after the
// engine has been told.
void Game::SetPaused(bool paused) {
    Engine::NotifyPause(paused);
    if (paused) platform::Pause();
}

// The engine is told first, while the platform is still open.
void Game::Quit() {
    Engine::NotifyQuit();
    platform::Close();
}
