/*
 * Turns text into colours and back: a leading '#' goes to the hex parser, and anything else must
 * match a name in the table exactly, case included.
 */
#include "engine/core/color.h"

#include <charconv>

#include <fmt/format.h>

namespace {

constexpr std::pair<std::string_view, Color> named[] = {
    {"white", Colors::white},   {"black", Colors::black},         {"clear", Colors::clear},
    {"grey", Colors::grey},     {"gray", Colors::grey},           {"red", Colors::red},
    {"green", Colors::green},   {"blue", Colors::blue},           {"cyan", Colors::cyan},
    {"yellow", Colors::yellow}, {"orange", Color::Rgb(0xff8000)}, {"purple", Color::Rgb(0xa020f0)},
};

std::optional<Color> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit. Empty or overlong input passes
    // this test and is refused by its length below.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    switch (digits.size()) {
        // One digit spans 0 to 15, so "f80" gives 1, 8 / 15 and 0.
        case 3: return Color{(value >> 8) / 15.f, (value >> 4 & 15) / 15.f, (value & 15) / 15.f};
        case 6: return Color::Rgb(value);
        case 8: return Color::Rgb(value >> 8, (value & 255) / 255.f);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, color] : named) {
        if (name == text) return color;
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    // Clamping keeps each channel within two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}
