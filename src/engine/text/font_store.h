#pragma once

#include <vector>

#include <pango/pangocairo.h>

/// The process's fonts, as Pango and Cairo see them. For engine/text only.
class FontStore {
public:
    /// Text is shaped at this size, unhinted, and scaled from there.
    static constexpr int shapingPixels = 64;

    static FontStore& Get();

    /// The one Pango layout, reused for every text.
    PangoLayout* Layout() const { return layout; }
    /// A small number that stands for the face of `font` for good.
    int FaceIndex(PangoFont* font);
    cairo_font_face_t* Face(int index) const { return faces[index]; }

private:
    FontStore();

    PangoLayout* layout;
    std::vector<cairo_font_face_t*> faces;
};
