/*
 * Arranges rendered sprites in rows on one sheet and saves it as a PNG. WriteContactSheet has
 * LayOut give each picture a cell, sizes the surface to the outermost cells, and then draws them.
 * The cells point into the vector of pictures, so that vector must stay alive and unchanged until
 * the last cell is drawn.
 */
#include "contact_sheet.h"

#include <algorithm>

#include <cairo.h>
#include <fmt/format.h>

namespace {

constexpr double sheetWidth = 1600;
constexpr double gap = 12;
// Two cells this wide still share a row: the second starts at 12 + 780 + 12 = 804 and ends, gap
// included, at 1596.
constexpr double longestSide = 780;
constexpr double fontSize = 13;
constexpr double letterWidth = 7;
constexpr double captionHeight = 32;

struct Cell {
    NamedPicture* named;
    double zoom;
    Box area;
};

std::vector<Cell> LayOut(std::vector<NamedPicture>& pictures, double wantedZoom) {
    std::vector<Cell> cells;
    double x = gap, y = gap, rowHeight = 0;
    for (NamedPicture& named : pictures) {
        const Box& box = named.picture.box;
        const double zoom = std::min(wantedZoom, longestSide / std::max(box.width, box.height));
        // An estimate, as no font is selected yet. Eight letters at least leave room for a size
        // such as 128x128 under a short name.
        const double captionWidth = letterWidth * std::max<size_t>(named.name.size(), 8);
        const double width = std::max(box.width * zoom, captionWidth);
        if (x + width + gap > sheetWidth) x = gap, y += rowHeight + gap, rowHeight = 0;
        cells.push_back({&named, zoom, {x, y, width, box.height * zoom + captionHeight}});
        rowHeight = std::max(rowHeight, cells.back().area.height);
        // Whole steps keep x a whole number, so columns start on pixel edges: a width of 100.6
        // moves x by 112.
        x += static_cast<int>(width + gap);
    }
    return cells;
}

void DrawPicture(cairo_t* cairo, Picture& picture, double zoom) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
        picture.height, picture.width * 4);
    cairo_save(cairo);
    // From here one unit is one pixel of the picture. A box 200 wide that was baked to 100 pixels
    // gets two sheet pixels for each at zoom 1.
    cairo_scale(cairo, zoom * picture.box.width / picture.width,
                zoom * picture.box.height / picture.height);
    cairo_rectangle(cairo, 0, 0, picture.width, picture.height);
    cairo_set_source_rgb(cairo, 0.09, 0.13, 0.27);
    cairo_fill_preserve(cairo);
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_fill(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(surface);
}

void DrawCell(cairo_t* cairo, const Cell& cell) {
    const Box& box = cell.named->picture.box;
    cairo_save(cairo);
    cairo_translate(cairo, cell.area.x, cell.area.y);
    DrawPicture(cairo, cell.named->picture, cell.zoom);

    // Ticks on two edges point at the pivot without covering the art.
    cairo_set_source_rgb(cairo, 0.3, 1, 0.4);
    // The pivot is the origin of the box's coordinates, -box.x from its left edge: for x = -30 at
    // zoom 2 the tick spans 59 to 61. A pivot outside the box is clamped to the nearest edge.
    cairo_rectangle(cairo, std::clamp(-box.x, 0., box.width) * cell.zoom - 1, -5, 2, 5);
    cairo_rectangle(cairo, -5, std::clamp(-box.y, 0., box.height) * cell.zoom - 1, 5, 2);
    cairo_fill(cairo);

    const double baseline = cell.area.height - captionHeight + fontSize + 1;
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, 0, baseline);
    cairo_show_text(cairo, cell.named->name.c_str());
    cairo_set_source_rgb(cairo, 0.55, 0.62, 0.78);
    cairo_move_to(cairo, 0, baseline + fontSize + 1);
    cairo_show_text(cairo, fmt::format("{:.0f}x{:.0f}", box.width, box.height).c_str());
    cairo_restore(cairo);
}

}  // namespace

void WriteContactSheet(std::vector<NamedPicture> pictures, double zoom,
                       const std::filesystem::path& file) {
    const std::vector<Cell> cells = LayOut(pictures, zoom);
    double width = 0, height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.area.x + cell.area.width + gap);
        height = std::max(height, cell.area.y + cell.area.height + gap);
    }
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.04, 0.06, 0.14);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, fontSize);
    for (const Cell& cell : cells) DrawCell(cairo, cell);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Thrown only after both Cairo objects are released, which is why the status is kept.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}
