#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace enum_detail {

constexpr int lowest = -1;
constexpr int count = 129;

/// The compiler spells a template argument as "Type::Name", or "(Type)7" when it has no name.
template <auto Value>
constexpr std::string_view Spelling() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class Enum, int... Index>
constexpr auto Spellings(std::integer_sequence<int, Index...>) {
    return std::array{Spelling<static_cast<Enum>(Index + lowest)>()...};
}

template <class Enum>
inline constexpr auto names = Spellings<Enum>(std::make_integer_sequence<int, count>());

}  // namespace enum_detail

/// The name of a value from -1 to 127 of an `enum class`; empty when it has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - enum_detail::lowest;
    return index >= 0 && index < enum_detail::count ? enum_detail::names<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int index = 0; index < enum_detail::count && !name.empty(); ++index) {
        if (enum_detail::names<Enum>[index] == name) {
            return static_cast<Enum>(index + enum_detail::lowest);
        }
    }
    return std::nullopt;
}
