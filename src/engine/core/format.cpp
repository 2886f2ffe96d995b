/*
 * Fills placeholders in a pattern and lays out the numbers they ask for. `FormatList` scans the
 * pattern, `Fill` picks the argument, and the `Text` overload for its type writes it. A number's
 * format becomes a `Layout`, from a letter with a count or else from a picture of digit places;
 * the number is printed plainly and `Arrange` then trims, pads and groups that string.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace {

/// How a number is laid out.
struct Layout {
    int wholeDigits = 1;  // at least
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool isGrouped = false;
    double scale = 1;
    std::string prefix;
    std::string suffix;
};

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    // The whole text must be a number from 0 to 99, which also bounds the padding and decimals a
    // pattern can ask for.
    return isWhole && count >= 0 && count < 100 ? std::optional(count) : std::nullopt;
}

/// A letter and an optional digit count.
std::optional<Layout> StandardLayout(std::string_view format) {
    const std::optional<int> count = ParseCount(format.substr(1));
    // A letter alone is valid, but one followed by anything other than a count is left to
    // `PictureLayout`.
    if (!count && format.size() > 1) return std::nullopt;
    const int decimals = count.value_or(2);
    switch (format[0]) {
        case 'D': return Layout{.wholeDigits = std::max(count.value_or(1), 1)};
        case 'F': return Layout{1, decimals, decimals};
        case 'N': return Layout{1, decimals, decimals, true};
        case 'C': return Layout{1, decimals, decimals, true, 1, "$"};
        default: return std::nullopt;
    }
}

Layout PictureLayout(std::string_view format) {
    Layout layout{.wholeDigits = 0};
    bool isQuoted = false, hasDigits = false, isFraction = false;
    for (const char sign : format) {
        if (sign == '\'') {
            isQuoted = !isQuoted;
        } else if (isQuoted || std::string_view("0#.,").find(sign) == std::string_view::npos) {
            // An unquoted % scales the number and is still written; a quoted one is only text.
            if (sign == '%' && !isQuoted) layout.scale *= 100;
            (hasDigits ? layout.suffix : layout.prefix) += sign;
        } else if (sign == '.') {
            isFraction = true;
        } else if (sign == ',') {
            layout.isGrouped = true;
        } else {
            hasDigits = true;
            if (isFraction) ++layout.mostDecimals;
            // A 0 makes the places before it show too: ".#0" always has two decimals, while ".0#"
            // has one or two.
            if (sign == '0' && isFraction) layout.fewestDecimals = layout.mostDecimals;
            if (sign == '0' && !isFraction) ++layout.wholeDigits;
        }
    }
    return layout;
}

/// `digits` is a plain decimal number with `layout.mostDecimals` decimals or none.
std::string Arrange(std::string digits, const Layout& layout) {
    // A number that rounded to nothing loses its minus: "-0.00" comes out as 0.00.
    const bool isNegative = digits[0] == '-' && digits.find_first_of("123456789") != digits.npos;
    // With leading zeros gone, the layout alone decides how many show: 0.5 is .5 under "#.#" and
    // 0.5 under "0.#".
    digits.erase(0, digits.find_first_not_of("-0"));
    const size_t point = std::min(digits.find('.'), digits.size());

    std::string whole = fmt::format("{:0>{}}", digits.substr(0, point), layout.wholeDigits);
    // Runs from the right so that a comma never shifts the places still to come: 1234567 gets one
    // at 4, then at 1.
    for (int at = std::ssize(whole) - 3; layout.isGrouped && at > 0; at -= 3) whole.insert(at, ",");

    std::string fraction = digits.substr(std::min(point + 1, digits.size()));
    // When only zeros are left, the search gives npos, and adding 1 wraps to 0 and clears the
    // string.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    fraction.resize(std::max<size_t>(fraction.size(), layout.fewestDecimals), '0');

    return (isNegative ? "-" : "") + layout.prefix + whole + (fraction.empty() ? "" : ".") +
           fraction + layout.suffix;
}

Layout LayoutOf(std::string_view format) {
    const std::optional<Layout> standard = StandardLayout(format);
    return standard ? *standard : PictureLayout(format);
}

std::string Text(std::string_view text, std::string_view) { return std::string(text); }

std::string Text(double number, std::string_view format) {
    // Infinities and NaN skip the layout, since `Arrange` needs plain digits.
    if (format.empty() || !std::isfinite(number)) return fmt::format("{:.15G}", number + 0.0);
    const Layout layout = LayoutOf(format);
    // Scaling comes before rounding: 0.256 under "0%" becomes 25.6 and then 26%.
    return Arrange(fmt::format("{:.{}f}", number * layout.scale, layout.mostDecimals), layout);
}

std::string Text(float number, std::string_view format) {
    if (format.empty()) return fmt::format("{:.7G}", number + 0.f);  // adding 0 turns -0 into 0
    return Text(static_cast<double>(number), format);
}

std::string Text(int64_t number, std::string_view format) {
    if (format.empty()) return std::to_string(number);
    if (format[0] == 'X') {
        return fmt::format("{:0{}X}", number, ParseCount(format.substr(1)).value_or(1));
    }
    const Layout layout = LayoutOf(format);
    // Only the double overload applies the scale, so 5 under "0%" goes that way to give 500%.
    if (layout.scale != 1) return Text(static_cast<double>(number), format);
    // An integer has no decimals here; `Arrange` pads them, so 1234 under "N2" is 1,234.00.
    return Arrange(std::to_string(number), layout);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= std::ssize(args)) return std::nullopt;
    return ToText(args[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string ToText(FormatArg value, std::string_view format) {
    return std::visit([format](auto held) { return Text(held, format); }, value.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the first brace of the pair; the append below writes the second.
            ++at;
        } else if (const size_t close = rest[0] == '{' ? rest.find('}') : rest.npos;
                   close != rest.npos) {
            if (const auto filled = Fill(rest.substr(1, close - 1), args)) {
                text += *filled;
                // Now at the closing brace, which the loop's own step passes.
                at += close;
                continue;
            }
        }
        // For a placeholder that could not be filled this copies just the opening brace, and the
        // scan goes on inside it.
        text += rest[0];
    }
    return text;
}
