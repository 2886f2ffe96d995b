#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/texture.h"

struct SDL_Window;

/// The window's picture, black bars included.
struct Snapshot {
    /// From the top left.
    Pixel At(int x, int y) const { return pixels.at(y * width + x); }
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Draws the scene. Nothing touches OpenGL before the first call here, and without `OpenWindow`
/// no display is needed.
namespace Renderer {

/// Before anything is drawn. Throws a line for the player without a display or OpenGL ES 3.
SDL_Window& OpenWindow(const std::string& title);
/// Lets go of OpenGL and the window.
void Close();

/// Draws the scene as it stands, for the window or else off screen. The picture is painted while
/// the next frame's logic runs, so that under software rendering the two share the frame rather
/// than follow each other: it is finished, and the window shows it, when the next is drawn or
/// `Show` is called.
void Draw();
/// Finishes the picture last drawn, if it is not, and puts it in the window.
void Show();
/// Draws the scene as it stands, at a multiple of the window's size and with the detail that size
/// shows.
Snapshot Capture(int sizeMultiplier = 1);
/// Of the last picture.
int DrawCalls();
/// Of the last picture: how many times over the view was filled, which under software rendering
/// is what a picture costs.
float ViewsPainted();
/// Copied into the atlas while the last picture was drawn: what its first uses cost it.
int64_t PlacedPixels();
/// Of the last picture: its pixels to a unit of the world. None before the first.
float PixelsPerUnit();

/// Copies a texture into the atlas ahead of the frame that first draws it, which would otherwise
/// pay for that. A large picture goes in a band at a time: as far as its first `pixels` of those
/// kept reach, from the top. False when the atlas has no room to spare, and before anything has
/// been drawn. The atlas is emptied whenever a scene ends, so that each scene starts with room for
/// what it shows, and whenever the window's size changes the detail its pictures are kept at.
bool Preload(const Texture& texture, int64_t pixels = std::numeric_limits<int64_t>::max());
/// Copies what was written to a texture that frames draw without notice, such as a page of
/// glyphs drawn ahead, into the room the atlas keeps for those, so that the frame that first
/// draws it need not. Nothing before anything has been drawn, or when that room is full.
void CopyIn(const Texture& texture);
/// Of a texture, the pixels that the atlas keeps and copies in: a baked picture that the window
/// shows at half its size or less is kept without its full-size level, at a quarter of its pixels.
int64_t KeptPixels(const Texture& texture);

}  // namespace Renderer
