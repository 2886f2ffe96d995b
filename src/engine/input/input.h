#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"

/// Began, Ended and Cancelled each last exactly one frame.
enum class FingerPhase { Began, Moved, Still, Ended, Cancelled };

/// A touch, or the mouse while its left button is held.
struct Finger {
    /// The finger that Space and the right button put down beside a held one.
    static constexpr int standInId = 100;

    int id = 0;
    FingerPhase phase = FingerPhase::Began;
    Vec2 position;  ///< Screen pixels from the bottom left.

    bool IsLifted() const { return phase == FingerPhase::Ended || phase == FingerPhase::Cancelled; }
};

/// What the player does in this frame. It stays the same from one `BeginFrame` to the next.
namespace Input {

/// Takes in what `RawInput` has queued.
void BeginFrame();

/// In the order they came down, including those lifted in this frame.
std::span<const Finger> Fingers();
const Finger* FindFinger(int id);

/// The pointer is the finger that came down on an empty screen, else the hovering mouse.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();

/// Went down in this frame.
bool WasPressed(Key key);
/// Went down in this frame, or was repeated by being held. For editing text.
bool WasTyped(Key key);
bool IsHeld(Key key);
/// UTF-8.
const std::string& TypedText();
/// Notches; positive is away from the player.
float Wheel();

}  // namespace Input
