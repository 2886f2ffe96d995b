#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"

/// Where the window or a script reports input. The next frame reads it. A press and its release
/// never share a frame: however quick the tap, the game sees both.
///
/// Positions are screen pixels from the bottom left. The left mouse button is finger 0 and the
/// right one is `Key::Space`.
namespace RawInput {

void FingerDown(int id, Vec2 position);
/// With no finger down at all this is the mouse hovering.
void FingerMove(int id, Vec2 position);
void FingerUp(int id);
/// A second report for a key that is held is its auto-repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string text);
void Wheel(float notches);
/// Cancels every finger and lets go of every key, as when the window loses focus.
void ReleaseAll();

}  // namespace RawInput
