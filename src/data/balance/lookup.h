#pragma once

#include <algorithm>
#include <iterator>

/// The entry at `index`, or the nearest one when the table does not reach that far.
template <class Table>
constexpr const auto& ClampedAt(const Table& table, int index) {
    return table[std::clamp(index, 0, static_cast<int>(std::size(table)) - 1)];
}

/// A row of a stepped table: `value` holds from `from` up to the next row.
template <class Value>
struct Band {
    int from;
    Value value;
};

/// The value of the last row that starts at or below `key`; the first row's below them all.
template <class Value, size_t Count>
constexpr const Value& ValueOfBand(const Band<Value> (&bands)[Count], int key) {
    size_t row = Count - 1;
    while (row > 0 && bands[row].from > key) --row;
    return bands[row].value;
}
