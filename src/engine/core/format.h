#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One argument of `Format`. It only looks at a text, so it must not outlive the call.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

/// A number as the player reads it.
///
///     ""             1234, 0.3 (a float shows up to 7 significant digits, a double 15)
///     "N0", "F2"     1,235 and 1234.50
///     "C"            $1,234.50
///     "D4", "X2"     0012 and 0C
///     "0.#", "000,000", "#,###'%'"
///                    0 is a digit that always shows, # one that shows when it matters, a comma
///                    groups thousands, % multiplies by 100, and quoted text stands as it is
std::string ToText(FormatArg value, std::string_view format = {});

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills a pattern that is only known at run time, such as a translated text:
/// `Format("{0} of {1:N0}", a, b)`. "{{" and "}}" are braces. A placeholder without an argument
/// stays as it is, so a faulty translation cannot stop the game.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}
