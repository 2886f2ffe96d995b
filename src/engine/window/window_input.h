#pragma once

union SDL_Event;

/// Passes a mouse, touch, key or text event on to `RawInput`; ignores any other.
void ForwardInput(const SDL_Event& event);
