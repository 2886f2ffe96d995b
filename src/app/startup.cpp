#include "app/startup.h"

#include "app/audio/button_sound.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

void Game::Start() {
    Button_Sound::SoundAllButtons();
    Scenes::LoadNow("Logon");
}

void Game::RunFrame(const std::function<void()>& draw) {
    platform::BeginFrame();
    Engine::RunFrame(draw);
    platform::EndFrame();
}

void Game::SetPaused(bool paused) {
    Engine::NotifyPause(paused);
    if (paused) platform::Pause();
}

void Game::Quit() {
    Engine::NotifyQuit();
    platform::Close();
}
