#pragma once

#include <functional>
#include <string>

#include "engine/window/frame_pacer.h"

struct SDL_Window;
union SDL_Event;

/// The desktop window, and the loop that runs the game in it.
class Window {
public:
    struct Game {
        /// Runs one frame, and calls `draw`, if it is given, where the picture belongs.
        std::function<void(const std::function<void()>& draw)> runFrame;
        /// No frames run while the window is in the background.
        std::function<void(bool inBackground)> setBackground;
    };

    /// Throws a line for the player when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    ~Window();

    /// From a sprite, if there is one of that path.
    void SetIcon(std::string_view spritePath);
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);

    /// Until the window is closed or the game asks to quit.
    void Run(const Game& game);

private:
    void RunDueFrames(const Game& game);
    void Handle(const SDL_Event& event, const Game& game);
    void SetBackground(bool value, const Game& game);
    void ReadSize();

    SDL_Window& window;
    FramePacer pacer;
    bool inBackground = false;
};
