/*
 * Renders one sprite of a drawing to pixels with librsvg and Cairo. A sprite with a box is drawn
 * at just that size; for one without, Run measures the ink, renders with a margin around it and
 * trims the result. Each step opens a new document from Drawing::Document, whose viewBox is the
 * area wanted. Failures are reported at the sprite's line in its source file.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>

namespace {

constexpr int maxSide = 2048;  // of a texture in the game
constexpr double largeArea = 1e6;
/// Fainter pixels are trimmed away.
constexpr uint32_t faintestAlpha = 2;

class Renderer {
public:
    Renderer(const Drawing& drawing, const SpriteRecipe& sprite)
        : drawing(drawing), sprite(sprite) {}

    Picture Run() const {
        if (sprite.box) return RenderBox(*sprite.box, ScaleFor(*sprite.box));

        // Filters paint beyond the shapes, by an amount that only rendering reveals.
        const Box ink = InkBox();
        const double scale = ScaleFor(ink);
        // Margins go 16, 48, 144 and so on until the ink no longer reaches the edge. A sprite that
        // never fits ends in RenderBox's error about its length.
        for (double margin = 16;; margin *= 3) {
            const Picture picture = RenderBox(OnPixelGrid(ink, margin, scale), scale);
            if (auto trimmed = Trimmed(picture, scale)) return *trimmed;
        }
    }

private:
    using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

    [[noreturn]] void Fail(const std::string& what) const {
        FailAt(drawing.file, sprite.line, what);
    }

    // Takes ownership of the error and throws if there is one, so callers release their Cairo
    // objects first.
    void Check(GError* error) const {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        if (error) Fail(error->message);
    }

    Handle Open(const Box& box) const {
        const std::string text = drawing.Document(sprite, box);
        GError* error = nullptr;
        Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                text.size(), &error),
                      g_object_unref);
        Check(error);
        return handle;
    }

    double ScaleFor(const Box& box) const {
        return sprite.scale.value_or(box.width * box.height > largeArea ? 0.5 : 1);
    }

    Box InkBox() const {
        constexpr Box all{-2048, -2048, 4096, 4096};
        // Measuring runs the filters on surfaces of the viewport's size, so it is kept small.
        constexpr double shrink = 8;
        const RsvgRectangle viewport{0, 0, all.width / shrink, all.height / shrink};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(Open(all).get(), nullptr, &viewport, &ink, nullptr,
                                           &error);
        Check(error);
        // Back from the small viewport to field pixels: an ink.x of 250 is 250 * 8 - 2048 = -48.
        return {ink.x * shrink + all.x, ink.y * shrink + all.y, ink.width * shrink,
                ink.height * shrink};
    }

    // Rounds outwards to whole pixels, which keeps the field's origin on a pixel corner. An edge
    // at -10.3 with margin 16 and scale 0.5 is -13.15 pixels, goes down to -14 and lies at -28 in
    // the field.
    static Box OnPixelGrid(const Box& box, double margin, double scale) {
        const auto down = [=](double at) { return std::floor((at - margin) * scale) / scale; };
        const auto up = [=](double at) { return std::ceil((at + margin) * scale) / scale; };
        return {down(box.x), down(box.y), up(box.x + box.width) - down(box.x),
                up(box.y + box.height) - down(box.y)};
    }

    Picture RenderBox(const Box& box, double scale) const {
        // Sides are rounded to whole pixels, and the viewport below uses the same figures, so a
        // length of 33 at scale 0.5 fills 17 pixels.
        const auto side = [=](double length) { return std::round(length * scale); };
        if (std::min(side(box.width), side(box.height)) < 1) Fail("the sprite has no size");
        if (std::max(side(box.width), side(box.height)) > maxSide) {
            Fail("the sprite is over 2048 pixels long: give it a data-box or a lower data-scale");
        }
        const Handle handle = Open(box);
        Picture picture{box, static_cast<int>(side(box.width)), static_cast<int>(side(box.height))};
        // The new pixels are zero, thus transparent, and what the sprite does not cover stays so.
        // The surface draws straight into this vector, which must not be resized meanwhile.
        picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32,
            picture.width, picture.height, picture.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, side(box.width), side(box.height)};
        GError* error = nullptr;
        rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        Check(error);
        return picture;
    }

    /// Keeps one clear pixel all round, for smooth edges; nothing when there is no room for it.
    std::optional<Picture> Trimmed(const Picture& picture, double scale) const {
        // Starts as an inside-out range, which is still so at the end if no pixel was visible.
        int left = picture.width, top = picture.height, right = 0, bottom = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.pixels[y * picture.width + x] >> 24 < faintestAlpha) continue;
                // Right and bottom are exclusive: a lone pixel at x = 5 gives 4 to 7, itself and a
                // clear one on each side.
                left = std::min(left, x - 1), right = std::max(right, x + 2);
                top = std::min(top, y - 1), bottom = std::max(bottom, y + 2);
            }
        }
        if (left >= right) Fail("the sprite draws nothing");
        // The clear border would lie outside the picture, so ink may have been cut off. Run tries
        // again with a wider margin.
        if (left < 0 || top < 0 || right > picture.width || bottom > picture.height) return {};

        // Pixels go back to field units: 4 pixels into a box at -28 with scale 0.5 is -20.
        Picture trimmed{{picture.box.x + left / scale, picture.box.y + top / scale,
                         (right - left) / scale, (bottom - top) / scale},
                        right - left,
                        bottom - top};
        for (int y = top; y < bottom; ++y) {
            const auto row = picture.pixels.begin() + y * picture.width;
            trimmed.pixels.insert(trimmed.pixels.end(), row + left, row + right);
        }
        return trimmed;
    }

    const Drawing& drawing;
    const SpriteRecipe& sprite;
};

}  // namespace

Picture Render(const Drawing& drawing, const SpriteRecipe& sprite) {
    return Renderer(drawing, sprite).Run();
}

void SwapRedAndBlue(std::vector<uint32_t>& pixels) {
    for (uint32_t& pixel : pixels) {
        // Alpha and green stay while the other two trade places: 0x80102030 becomes 0x80302010. A
        // second call restores the first value.
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
    }
}
