/*
 * Cuts a class's name out of the signature text that the compiler gives for the function itself.
 */
#pragma once

#include <string_view>

/// A class's name with its namespaces.
template <class T>
constexpr std::string_view FullTypeName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("T = ") + std::string_view("T = ").size());
    return text.substr(0, text.find_first_of(";]"));
}

template <class T>
constexpr std::string_view ShortTypeName() {
    // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return FullTypeName<T>().substr(FullTypeName<T>().rfind(':') + 1);
}
