/*
 * Opens an OpenGL ES 3 context through SDL, either hidden on the offscreen driver or in a window
 * that the player sees. Each constructor starts the video driver it needs and then calls `Open`,
 * which makes the window and the context. The destructor shuts down all of SDL, so nothing else
 * may use SDL after it.
 */
#include "engine/render/gl/surface.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/render/screen.h"

namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float usableShare = 0.94f;

// A driver chosen by the environment counts as a display, whatever it shows. On success the video
// subsystem stays up for `ShrinkToDesktop` and `Open`.
bool HasDisplay() {
    const bool isChosen = SDL_getenv("SDL_VIDEODRIVER");
    const bool isNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!(isChosen || isNamed) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Finding no display, SDL falls back by itself on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return isChosen || (driver != "offscreen" && driver != "dummy");
}

void ShrinkToDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= Screen::WindowSize().y) return;
    // Scales both sides alike: a window of 1920 by 1080 on a usable height of 1000 becomes 1671 by
    // 940.
    const Vec2 size = Screen::WindowSize() * (desktop.h * usableShare / Screen::WindowSize().y);
    Screen::SetWindowSize({std::round(size.x), std::round(size.y)});
}

}  // namespace

Surface::Surface() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // This priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    Open("", SDL_WINDOW_HIDDEN);
}

Surface::Surface(const std::string& title) : isShown(true) {
    if (!HasDisplay()) throw std::runtime_error("There is no display to open a window on.");
    ShrinkToDesktop();
    Open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void Surface::Open(const std::string& title, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Vec2 size = Screen::WindowSize();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) return;
    // Copied before `SDL_Quit`, which may clear it. The destructor does not run when a constructor
    // throws, so SDL is shut down here.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("OpenGL ES 3 is not available: " + reason);
}

Surface::~Surface() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
