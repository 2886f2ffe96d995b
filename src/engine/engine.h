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

    /// While something else has the screen, game time and every sound stand still, whatever the
    /// time scale is set to meanwhile. Frames and real time go on.
    static void SetHeld(bool held);
    static bool IsHeld();

    static void NotifyPause(bool paused);
    static void NotifyQuit();

    /// Asks whoever runs the frames to leave the game in good order.
    static void RequestQuit();
    static bool IsQuitRequested();
};
