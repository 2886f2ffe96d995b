#pragma once

#include <algorithm>
#include <functional>

/// Sorts a list of up to a few hundred, keeping equal elements in their order. The standard
/// library's own stable sort uses a deprecated function, which our warnings reject.
template <class List, class Less = std::ranges::less, class Key = std::identity>
void StableSort(List& list, Less less = {}, Key key = {}) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        const auto place =
            std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), less, key);
        std::rotate(place, next, next + 1);
    }
}
