#pragma once

#include <string>

struct SDL_Window;

/// An OpenGL ES 3 context, current for as long as it lives. Throws a line for the player when
/// there can be none.
class Surface {
public:
    /// Needs no display.
    Surface();
    /// In a window of the screen's size.
    explicit Surface(const std::string& title);
    Surface(const Surface&) = delete;
    ~Surface();

    /// Null without a window.
    SDL_Window* Window() const { return isShown ? window : nullptr; }

private:
    void Open(const std::string& title, unsigned flags);

    bool isShown = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
