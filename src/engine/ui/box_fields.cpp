/*
 * Turns interface data into anchors, sizes and insets. Anchors and insets share ReadFour, which
 * widens one, two or four numbers to four, so the short forms of both follow the same rule. Sizes
 * go through ReadLength instead, because either axis may be "auto". Bad input is reported through
 * the data's Fail.
 */
#include "engine/ui/box_fields.h"

#include <map>

namespace {

const std::map<std::string_view, BoxAnchor> namedAnchors = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

/// One, two or four numbers, repeated to make four.
std::array<float, 4> ReadFour(const Data& data) {
    const auto given =
        data.IsList() ? ReadValue<std::vector<float>>(data) : std::vector{data.Float()};
    const size_t count = given.size();
    // An empty list must stop here, since a count of 0 would make the modulo below divide by zero.
    if (count != 1 && count != 2 && count != 4) data.Fail("1, 2 or 4 numbers are expected");
    // The index wraps around the count: insets of [10, 20] become left 10, top 20, right 10,
    // bottom 20.
    return {given[0], given[1 % count], given[2 % count], given[3 % count]};
}

std::optional<float> ReadLength(const Data& data) {
    if (data.Text() == "auto") return std::nullopt;
    return data.Float();
}

}  // namespace

void FieldTraits<BoxAnchor>::Read(BoxAnchor& value, const Data& data, const ReadContext&) {
    if (data.IsList()) {
        const auto [x0, y0, x1, y1] = ReadFour(data);
        // Two numbers give equal ends, so the box does not stretch: [0.5, 1] reads the same as
        // "top".
        value = {{x0, y0}, {x1, y1}};
        return;
    }
    const auto found = namedAnchors.find(data.Text());
    if (found == namedAnchors.end()) data.Fail("'" + data.text + "' is no anchor");
    value = found->second;
}

void FieldTraits<BoxSize>::Read(BoxSize& value, const Data& data, const ReadContext&) {
    if (!data.IsList()) {
        value = {ReadLength(data), ReadLength(data)};
        return;
    }
    if (data.items.size() != 2) data.Fail("[width, height] is expected");
    value = {ReadLength(data.items[0]), ReadLength(data.items[1])};
}

void FieldTraits<Insets>::Read(Insets& value, const Data& data, const ReadContext&) {
    const auto [left, top, right, bottom] = ReadFour(data);
    value = {left, top, right, bottom};
}
