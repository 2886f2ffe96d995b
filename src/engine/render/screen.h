#pragma once

#include <string_view>

#include "engine/core/math.h"

/// The game's screen. Like a phone's, it keeps the size it was started with; a window of another
/// size shows it scaled, between black bars. Screen pixels count from the bottom left.
namespace Screen {

/// Before the game starts. The screen becomes the largest one in such a window that is from 9:16
/// to 1:2.3 in shape. 540x960 by default.
void Configure(int windowWidth, int windowHeight);
/// From "540x960"; false when the text is no sensible size.
bool Configure(std::string_view windowSize);

int Width();
int Height();
Vec2 Size();
/// The part of the screen clear of notches and rounded corners, in screen pixels. A desktop window
/// has none, so it is all of it.
Rect SafeRect();

/// The share of the window's own resolution that is drawn, up to 1. It changes no coordinates.
void SetResolutionScale(float scale);
float ResolutionScale();

void SetWindowSize(Vec2 size);
Vec2 WindowSize();
/// The whole pixels of the window that show the screen, from the bottom left.
Rect Viewport();
/// Window pixels count from the top left.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace Screen
