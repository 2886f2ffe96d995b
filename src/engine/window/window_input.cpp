/*
 * Translates SDL's events into the game's raw input. `ForwardInput` picks a converter by the
 * event's type and ignores the types it does not list. The left mouse button is finger 0 and
 * touches are fingers 1 to 10, so both reach the game through the same calls. Touches keep their
 * slots between events, so a touch has one id from down to up.
 */
#include "engine/window/window_input.h"

#include <SDL.h>

#include "engine/input/raw_input.h"
#include "engine/render/screen.h"

namespace {

constexpr int mouseFinger = 0;

constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},        {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control}, {SDLK_EQUALS, Key::Equals},  {SDLK_MINUS, Key::Minus},
};

// Relies on `Key` listing A to Z, and F1 to F12, without gaps: `SDLK_c` is 2 steps past `SDLK_a`
// and so gives the second key after `Key::A`.
Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key KeyOf(const SDL_Keysym& pressed) {
    const SDL_Keycode code = pressed.sym;
    if (code >= SDLK_a && code <= SDLK_z) return After(Key::A, code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12) return After(Key::F1, code - SDLK_F1);
    for (const auto& [named, key] : namedKeys) {
        if (named == code) return key;
    }
    // On a keyboard without Latin letters they are found by their place.
    const int place = pressed.scancode;
    // Only codes beyond ASCII go by place. A Cyrillic letter where A sits becomes `Key::A`, but a
    // comma in a letter's place on a Latin layout stays a comma and gives `Key::None`.
    const bool isLetter = code > SDLK_DELETE && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z;
    return isLetter ? After(Key::A, place - SDL_SCANCODE_A) : Key::None;
}

void ForwardKey(Key key, bool isDown) {
    if (key != Key::None) isDown ? RawInput::KeyDown(key) : RawInput::KeyUp(key);
}

/// The mouse reports in the desktop's points, which on a dense display are several pixels.
Vec2 MousePosition(Uint32 windowId, int x, int y) {
    int width = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, nullptr);
    // In a window 800 points and 1600 pixels wide, x = 100 becomes 200. If the window is not found
    // the width stays 0, and the position is taken as it is.
    return Screen::FromWindow(Vec2(x, y) * (width > 0 ? Screen::WindowSize().x / width : 1));
}

void ForwardButton(const SDL_MouseButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) ForwardKey(Key::Space, isDown);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (isDown) {
        RawInput::FingerDown(mouseFinger, MousePosition(event.windowID, event.x, event.y));
    } else {
        RawInput::FingerUp(mouseFinger);
    }
}

void ForwardTouch(const SDL_TouchFingerEvent& event) {
    // The system's ids grow without end; the game's are small and leave the mouse its own.
    static std::array<std::optional<SDL_FingerID>, 10> touches;
    auto touch = std::ranges::find(touches, std::optional(event.fingerId));
    if (touch == touches.end() && event.type == SDL_FINGERDOWN) {
        // Only a touch coming down may take an empty slot. With all ten taken it is ignored, and
        // so are its later moves and its lift, which find no slot.
        touch = std::ranges::find(touches, std::optional<SDL_FingerID>());
    }
    if (touch == touches.end()) return;

    const int id = mouseFinger + 1 + static_cast<int>(touch - touches.begin());
    // SDL gives touches as shares of the window, so 0.5 across 1600 pixels is 800.
    const Vec2 position = Screen::FromWindow(Vec2{event.x, event.y} * Screen::WindowSize());
    if (event.type == SDL_FINGERDOWN) {
        *touch = event.fingerId;
        RawInput::FingerDown(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        RawInput::FingerMove(id, position);
    } else {
        // Frees the slot, so a later touch may get the same id.
        touch->reset();
        RawInput::FingerUp(id);
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ForwardButton(event.button);
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is down, so the game also learns where an idle mouse
            // is.
            return RawInput::FingerMove(
                mouseFinger, MousePosition(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return RawInput::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ForwardTouch(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ForwardKey(KeyOf(event.key.keysym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return RawInput::Type(event.text.text);
    }
}
