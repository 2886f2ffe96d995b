#include "app/startup.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"

void Game::Start() { Scenes::LoadNow("Logon"); }

void Game::RunFrame(const std::function<void()>& draw) { Engine::RunFrame(draw); }

void Game::SetPaused(bool paused) { Engine::NotifyPause(paused); }

void Game::Quit() { Engine::NotifyQuit(); }
