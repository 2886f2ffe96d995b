/*
 * Measures and places the boxes of a node's children in a row, a column or a grid. NaturalWidth
 * and NaturalHeight say what the children need with the padding added, while PlaceItems gets a
 * room with the padding already taken off. Both must work out lengths in the same way, or the box
 * would not fit what is placed in it. Y points up, so lines run down from the top by subtracting.
 * A changed setting takes effect through Invalidate, which marks the box stale.
 */
#include "engine/ui/layout.h"

#include <numeric>

REGISTER_COMPONENT(Row, Column, Grid);

namespace {

/// The length of things in a line with gaps between them.
float LineLength(const std::vector<float>& lengths, float gap) {
    // Without this, size() - 1 would wrap around to a huge unsigned number.
    if (lengths.empty()) return 0;
    return std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

template <class Measure>
std::vector<float> Lengths(const std::vector<Box*>& items, Measure measure) {
    std::vector<float> lengths;
    lengths.reserve(items.size());
    for (Box* item : items) lengths.push_back(measure(*item));
    return lengths;
}

float Longest(const std::vector<float>& lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

/// Each item's length in a line that has `room`: its own, or by its weight a part of what is left.
template <class Measure>
std::vector<float> Share(const std::vector<Box*>& items, float room, float gap, Measure measure) {
    // Weighted items start at 0, so that only fixed lengths and gaps are taken from the room. With
    // a room of 300, a gap of 10, one item of 100 and two with weights 1 and 3, 180 is spare and
    // they get 45 and 135.
    auto lengths = Lengths(items, [&](Box& item) { return item.Weight() > 0 ? 0 : measure(item); });
    // When the fixed items overflow the room, weighted ones get 0 rather than a negative length.
    const float spare = std::max(room - LineLength(lengths, gap), 0.f);
    // With no gap, LineLength is a plain sum.
    const float weights = LineLength(Lengths(items, std::mem_fn(&Box::Weight)), 0);
    for (size_t index = 0; index < items.size() && weights > 0; ++index) {
        lengths[index] += spare * items[index]->Weight() / weights;
    }
    return lengths;
}

/// An `auto` width stops at the column's, so that a long text wraps.
float WidthInColumn(Box& item, float room) {
    // A fixed width is kept even if it is wider than the column.
    if (item.GetAnchor().StretchesX()) return room;
    return item.HasAutoWidth() ? std::min(item.WantedWidth(), room) : item.WantedWidth();
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("spacing", spacing)("padding", padding)("align", align);
}

void Layout::OnEnable() {
    Invalidate();
    Box::Of(*node).Settle();
}

void Layout::SetAlign(Vec2 value) {
    // Both ends are the same point, so the anchor's Center, which AlignedCorner uses, is exactly
    // this value.
    align = {value, value};
    Invalidate();
}

void Layout::Invalidate() {
    Box* box = node->Get<Box>().Get();
    if (!box) return;  // a box starts out stale
    box->MarkStale();
    box->Invalidate();
}

std::vector<Box*> Layout::Items() const {
    std::vector<Box*> items;
    for (const auto& child : node->Children()) {
        // Inactive children, those without a box and loose boxes take no space and are not moved.
        Box* box = child->IsActive() ? child->Get<Box>().Get() : nullptr;
        if (box && !box->IsLoose()) items.push_back(box);
    }
    return items;
}

void Layout::Place(Box& item, Vec2 corner, Vec2 size) {
    item.PlaceInSlot({{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}});
}

Vec2 Layout::AlignedCorner(const Rect& room, Vec2 size) const {
    // The first two terms give the bottom left corner, and adding the height turns it into the top
    // left. In a room of 300 by 200 at the origin, a size of 100 by 50 aligned to (0.5, 1) gives
    // (100, 200).
    return room.min + (room.Size() - size) * align.Center() + Vec2{0, size.y};
}

float Row::NaturalWidth() {
    // Weighted items count with their wanted width here, as there is no room to share yet.
    return LineLength(Lengths(Items(), std::mem_fn(&Box::WantedWidth)), spacing.x) +
           padding.Total().x;
}

float Row::NaturalHeight(float width) {
    const auto items = Items();
    // Widths come first because an item's height may depend on its width; PlaceItems gets them
    // from the same method.
    const auto widths = Widths(items, width - padding.Total().x);
    float height = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        height = std::max(height, items[index]->WantedHeight(widths[index]));
    }
    return height + padding.Total().y;
}

std::vector<float> Row::Widths(const std::vector<Box*>& items, float room) const {
    return Share(items, room, spacing.x, std::mem_fn(&Box::WantedWidth));
}

void Row::PlaceItems(const Rect& room) {
    const auto items = Items();
    const auto widths = Widths(items, room.Size().x);
    // Only x is used, so the height is left at 0. Alignment shows only when no weighted item has
    // taken up the spare width.
    float x = AlignedCorner(room, {LineLength(widths, spacing.x), 0}).x;
    for (size_t index = 0; index < items.size(); ++index) {
        Box& item = *items[index];
        const float width = widths[index];
        const Vec2 size{width,
                        item.GetAnchor().StretchesY() ? room.Size().y : item.WantedHeight(width)};
        Place(item, {x, AlignedCorner(room, size).y}, size);
        x += width + spacing.x;
    }
}

float Column::NaturalWidth() {
    return Longest(Lengths(Items(), std::mem_fn(&Box::WantedWidth))) + padding.Total().x;
}

float Column::NaturalHeight(float width) {
    const float room = width - padding.Total().x;
    const auto height = [room](Box& item) { return item.WantedHeight(WidthInColumn(item, room)); };
    return LineLength(Lengths(Items(), height), spacing.y) + padding.Total().y;
}

void Column::PlaceItems(const Rect& room) {
    const auto items = Items();
    // Widths are settled inside the measure, before heights are shared out, so that each height is
    // that of the width the item will really get.
    const auto heights = Share(items, room.Size().y, spacing.y, [&](Box& item) {
        return item.WantedHeight(WidthInColumn(item, room.Size().x));
    });
    float y = AlignedCorner(room, {0, LineLength(heights, spacing.y)}).y;
    for (size_t index = 0; index < items.size(); ++index) {
        const Vec2 size{WidthInColumn(*items[index], room.Size().x), heights[index]};
        Place(*items[index], {AlignedCorner(room, size).x, y}, size);
        y -= size.y + spacing.y;
    }
}

void Grid::Describe(Fields& fields) {
    fields("cell", cell)("columns", columns)("centerLastRow", centerLastRow);
    Layout::Describe(fields);
}

float Grid::NaturalWidth() {
    const int count = static_cast<int>(Items().size());
    // With no set number of columns, all items are wanted in one row. The minimum of 1 keeps
    // BlockSize from dividing by zero in an empty grid.
    return BlockSize(count, std::max(columns > 0 ? columns : count, 1)).x + padding.Total().x;
}

float Grid::NaturalHeight(float width) {
    const int count = static_cast<int>(Items().size());
    return BlockSize(count, ColumnsIn(width - padding.Total().x)).y + padding.Total().y;
}

void Grid::SetColumns(int value) {
    columns = value;
    Invalidate();
}

int Grid::ColumnsIn(float room) const {
    constexpr float slack = 0.01f;  // a room of exactly n cells must hold n
    if (columns > 0) return columns;
    // Adding one spacing to the room makes up for the last cell having none after it: with cells
    // of 208 and spacing 16, a room of 432 gives 448 / 224 = 2. Even a room too narrow for a cell
    // gets one column.
    return std::max(FloorToInt((room + spacing.x + slack) / std::max(cell.x + spacing.x, 1.f)), 1);
}

// As wide as its columns even when they are not all used, so that cells never shift as it fills.
Vec2 Grid::BlockSize(int itemCount, int columnCount) const {
    if (itemCount == 0) return {};
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rowCount = (itemCount + columnCount - 1) / columnCount;
    return (cell + spacing) * Vec2(columnCount, rowCount) - spacing;
}

void Grid::PlaceItems(const Rect& room) {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int columnCount = ColumnsIn(room.Size().x);
    const Vec2 corner = AlignedCorner(room, BlockSize(count, columnCount));
    // For 7 items in 3 columns the last row starts at index 6. Its one item is shifted by (3 - 1)
    // / 2 = 1 step, into the middle column; a full last row is shifted by 0.
    const int lastRowStart = count > 0 ? (count - 1) / columnCount * columnCount : 0;
    const float lastRowShift = centerLastRow ? (columnCount - (count - lastRowStart)) / 2.f : 0;
    for (int index = 0; index < count; ++index) {
        const int row = index / columnCount;
        // The row is negative because y points up and rows go down from the corner.
        Vec2 steps(index % columnCount, -row);
        if (index >= lastRowStart) steps.x += lastRowShift;
        Place(*items[index], corner + (cell + spacing) * steps, cell);
    }
}
