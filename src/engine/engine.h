#pragma once

#include <cstdint>
#include <functional>

/// The frame: every module of the engine, in its order.
class Engine {
public:
    /// A sixtieth of a second. `draw`, if given, is called where the picture belongs.
    static void RunFrame(const std::function<void()>& draw = {});

    /// How many frames were drawn.
    static std::int64_t PicturesDrawn();

    static void NotifyPause(bool paused);
    static void NotifyQuit();

    /// Asks whoever runs the frames to leave the game in good order.
    static void RequestQuit();
    static bool IsQuitRequested();
};
