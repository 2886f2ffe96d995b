/*
 * Turns script commands into raw input for fingers, wheel, keys and text. None of them runs a
 * frame, so the script has to step the game itself.
 */
#include "drive/driver.h"
#include "engine/input/raw_input.h"
#include "engine/render/screen.h"
#include "engine/text/utf8.h"

namespace {

Vec2 PointOf(const drive::Command& command) {
    return Screen::FromWindow({command.Float(0), command.Float(1)});
}

// Finger 0 unless the command names one, which `down` and `move` do after the point and `up` does
// first.
int FingerOf(const drive::Command& command, size_t index) {
    return command.Has(index) ? command.Int(index) : 0;
}

Key KeyNamed(const std::string& name) {
    const std::string wanted = Utf8::ToLower(name);
    if (wanted == "back" || wanted == "esc") return Key::Escape;
    if (wanted == "return") return Key::Enter;
    // Compares without regard to case and leaves out the key of value 0.
    for (int index = 1; index < static_cast<int>(Key::Count); ++index) {
        const auto key = static_cast<Key>(index);
        if (Utf8::ToLower(EnumName(key)) == wanted) return key;
    }
    drive::Fail("there is no key named " + name);
}

}  // namespace

DRIVER_COMMAND(down) { RawInput::FingerDown(FingerOf(command, 2), PointOf(command)); }

DRIVER_COMMAND(move) { RawInput::FingerMove(FingerOf(command, 2), PointOf(command)); }

DRIVER_COMMAND(up) { RawInput::FingerUp(FingerOf(command, 0)); }

DRIVER_COMMAND(wheel) { RawInput::Wheel(command.Float(0)); }

DRIVER_COMMAND(key) {
    const Key key = KeyNamed(command.Text(0));
    RawInput::KeyDown(key);
    RawInput::KeyUp(key);
}

DRIVER_COMMAND(type) {
    std::string text = command.Text(0);
    // Joins the arguments with single spaces, as in `type good luck`.
    for (size_t index = 1; command.Has(index); ++index) text += ' ' + command.Text(index);
    RawInput::Type(text);
}
