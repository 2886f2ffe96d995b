/*
 * Derives the field's lower edge from its fixed top and the camera's height.
 */
#include "play/run/game_screen.h"

#include "engine/render/camera.h"

float GameScreen::Bot() { return YSpawner - 2 * Camera::HalfHeight(); }
