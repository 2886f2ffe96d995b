#pragma once

#include <functional>

/// The game as the window, the driver and the tests run it.
namespace Game {

/// Runs the start-up hooks and loads the first scene.
void Start();
/// One frame of the engine between the platform's own work. `draw` is optional.
void RunFrame(const std::function<void()>& draw = {});
/// Going to the background, or coming back.
void SetPaused(bool paused);
void Quit();

}  // namespace Game
