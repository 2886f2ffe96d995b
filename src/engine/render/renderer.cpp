#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image_write.h>

#include "engine/core/background.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/surface.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/scenes.h"

namespace {

struct Graphics {
    Graphics() = default;
    explicit Graphics(const std::string& title) : surface(title) {}

    /// Draws the screen over `area` of a framebuffer and blacks out the rest. Pictures keep the
    /// detail of the area, whatever share of its resolution is drawn: a change of the graphics
    /// level then neither empties the atlas nor costs more detail than it must.
    void DrawScreen(unsigned target, const Rect& area) {
        batcher.SetDetail(area.Size().y / Camera::View().Size().y / ::pixelsPerUnit);
        if (Screen::ResolutionScale() < 1) {
            const Vec2 size = area.Size() * Screen::ResolutionScale();
            reduced.Resize({std::ceil(size.x), std::ceil(size.y)});
            DrawScene(reduced.Name(), {{}, reduced.Size()});
            reduced.CopyTo(target, area);
        } else {
            DrawScene(target, area);
        }
    }

    void DrawScene(unsigned target, const Rect& area) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                   RoundToInt(area.Size().y));
        glClear(GL_COLOR_BUFFER_BIT);

        const Rect view = Camera::View();
        pixelsPerUnit = area.Size().y / view.Size().y;
        painter.Begin(view, pixelsPerUnit);
        const Ref<Camera> camera = Camera::Main();
        if (camera && camera->background != Colors::black)
            painter.FillRect(view, camera->background);
        list.Collect(Scenes::Top(), view);
        list.Paint(painter);
        Overlay::Paint(painter);
        batcher.Flush();
    }

    void DrawOffScreen(float multiplier) {
        const Rect viewport = Screen::Viewport();
        offScreen.Resize(Screen::WindowSize() * multiplier);
        DrawScreen(offScreen.Name(), {viewport.min * multiplier, viewport.max * multiplier});
    }

    Surface surface;
    Batcher batcher;
    Painter painter{batcher};
    DrawList list;
    Framebuffer reduced;
    Framebuffer offScreen;
    float pixelsPerUnit = 0;
    /// A picture was sent to be painted and is not yet finished.
    bool isPainting = false;
};

/// Closed with the `Background` threads, since the GL driver paints on threads of its own; never
/// at exit, when the driver's own statics may already be gone.
Graphics* graphics = nullptr;

/// Each scene starts with room for what it shows, rather than what the last one showed filling
/// the atlas in the middle of play.
void ClearAtlasAtEachSceneEnd() {
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    Scenes::Unloaded().Add(nullptr, [] {
        if (graphics) graphics->batcher.ClearAtlas();
    });
}

Graphics& Use(Graphics* made) {
    static bool enrolled = false;
    if (!std::exchange(enrolled, true)) Background::Enrol(Renderer::Close);
    ClearAtlasAtEachSceneEnd();
    return *(graphics = made);
}

Graphics& Started() { return graphics ? *graphics : Use(new Graphics); }

}  // namespace

void Snapshot::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, sizeof(Pixel), pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

SDL_Window& Renderer::OpenWindow(const std::string& title) {
    Close();
    return *Use(new Graphics(title)).surface.Window();
}

void Renderer::Close() { delete std::exchange(graphics, nullptr); }

void Renderer::Draw() {
    Show();
    if (Started().surface.Window()) {
        graphics->DrawScreen(0, Screen::Viewport());
    } else {
        graphics->DrawOffScreen(1);
    }
    glFlush();
    graphics->isPainting = true;
}

void Renderer::Show() {
    if (!graphics || !std::exchange(graphics->isPainting, false)) return;
    if (SDL_Window* window = graphics->surface.Window()) {
        SDL_GL_SwapWindow(window);
    } else {
        glFinish();
    }
}

Snapshot Renderer::Capture(int sizeMultiplier) {
    Started().DrawOffScreen(static_cast<float>(std::max(1, sizeMultiplier)));
    const Vec2 size = graphics->offScreen.Size();
    return {RoundToInt(size.x), RoundToInt(size.y), graphics->offScreen.Read()};
}

int Renderer::DrawCalls() { return graphics ? graphics->batcher.DrawCalls() : 0; }

float Renderer::ViewsPainted() { return graphics ? graphics->batcher.ViewsPainted() : 0; }
int64_t Renderer::PlacedPixels() { return graphics ? graphics->batcher.PlacedPixels() : 0; }
float Renderer::PixelsPerUnit() { return graphics ? graphics->pixelsPerUnit : 0; }

bool Renderer::Preload(const Texture& texture, int64_t pixels) {
    return graphics && graphics->batcher.Preload(texture, pixels);
}

void Renderer::CopyIn(const Texture& texture) {
    if (graphics) graphics->batcher.CopyIn(texture);
}

int64_t Renderer::KeptPixels(const Texture& texture) {
    return graphics ? graphics->batcher.KeptPixels(texture)
                    : int64_t{texture.Width()} * texture.Height();
}
