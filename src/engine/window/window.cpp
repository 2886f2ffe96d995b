/*
 * Opens the desktop window and runs the game in it at the pacer's rhythm. `Run` sleeps until a
 * frame is due, empties SDL's event queue and then runs the due frames. Losing the focus sets
 * `inBackground`, after which the loop only waits for events until the focus returns.
 */
#include "engine/window/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input/raw_input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_frame.h"
#include "engine/window/window_input.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int leastWidth = 180;
constexpr int leastHeight = 320;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

Window::Window(const std::string& title) : window(Renderer::OpenWindow(title)) {
    // The mouse and the fingers are each forwarded as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowMinimumSize(&window, leastWidth, leastHeight);
    SDL_GL_SetSwapInterval(1);
    ReadSize();
}

Window::~Window() { Renderer::Close(); }

void Window::SetIcon(std::string_view spritePath) {
    const SpriteFrame* sprite = SpriteFrame::Find(spritePath);
    if (!sprite) return;
    // The surface made below borrows these pixels without copying them, so they must outlive it.
    // SDL keeps its own copy of the icon, and both may go afterwards.
    std::vector<Pixel> pixels = sprite->texture.ReadBaked();
    const int width = sprite->texture.Width();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, sprite->texture.Height(), 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, icon);
    SDL_FreeSurface(icon);
}

std::string Window::ClipboardText() {
    // SDL's buffer has to be freed by `SDL_free`, which happens after the string has been copied
    // from it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::Run(const Game& game) {
    while (!Engine::IsQuitRequested()) {
        SDL_Event event;
        if (inBackground) {
            if (SDL_WaitEvent(&event)) Handle(event, game);
            continue;
        }
        std::this_thread::sleep_for(Seconds(pacer.SecondsUntilDue(Now())));
        while (SDL_PollEvent(&event)) Handle(event, game);
        // Asked again, since an event just handled may have sent the window to the background.
        if (!inBackground) RunDueFrames(game);
    }
}

void Window::RunDueFrames(const Game& game) {
    for (int left = pacer.TakeDueFrames(Now()); left > 0 && !Engine::IsQuitRequested(); --left) {
        // Only the last frame of a batch draws: with 3 due, two run without a picture and the
        // third shows the result.
        game.runFrame(left == 1 ? Renderer::Draw : nullptr);
    }
}

void Window::Handle(const SDL_Event& event, const Game& game) {
    if (event.type == SDL_QUIT) return Engine::RequestQuit();
    if (event.type != SDL_WINDOWEVENT) {
        if (!inBackground) ForwardInput(event);
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetBackground(true, game);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetBackground(false, game);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            ReadSize();
            // In the foreground the next frame redraws anyway. In the background none comes, so
            // the picture is renewed here.
            if (!inBackground) return;
            Renderer::Draw();
            Renderer::Show();
    }
}

void Window::SetBackground(bool value, const Game& game) {
    if (std::exchange(inBackground, value) == value) return;
    if (value) {
        // Input events are dropped in the background, so the release of a key or finger held now
        // would never arrive.
        RawInput::ReleaseAll();
        Renderer::Show();  // the last frame's picture, which no next frame will show
    }
    game.setBackground(value);
}

void Window::ReadSize() {
    int width = 0, height = 0;
    // Drawable pixels, which on a dense display outnumber the window's points.
    SDL_GL_GetDrawableSize(&window, &width, &height);
    Screen::SetWindowSize(Vec2(width, height));
}
