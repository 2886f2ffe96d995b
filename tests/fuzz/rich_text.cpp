// Takes any markup apart and lays it out as a label would: texts come from translators and players.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/text_layout.h"

namespace {

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

/// The first two bytes choose the label's options, the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t width = data[0];
    const std::uint8_t flags = data[1];
    const std::string_view markup(reinterpret_cast<const char*>(data + 2), size - 2);

    const RichText text = RichText::Parse(markup, 8 + flags % 64);
    const TextLayout::Options options{
        .wrapWidth = width == 0 ? TextLayout::unbounded : width / 16.0f,
        .breaksWords = (flags & 0x40) != 0,
        .align = static_cast<TextAlign>(width % 3),
        .letterSpacing = (flags & 0x80) ? 0.1f : 0,
    };
    const TextLayout layout = TextLayout::Shape(text, options);
    Require(IsFinite(layout.size));
    for (const TextLayout::Glyph& glyph : layout.glyphs) Require(IsFinite(glyph.pen));
    for (int character = 0; character <= static_cast<int>(layout.glyphs.size()) + 1; ++character) {
        Require(IsFinite(layout.Caret(character)));
    }

    const FittedText fitted =
        FittedText::Fit(text, options, {1 + width / 8.0f, 1 + flags % 8 / 2.0f}, flags & 1, 0.5f);
    Require(fitted.scale > 0 && IsFinite(fitted.layout.size));

    RichText::Plain(markup).Words();
    RichText::Parse(RichText::ToUpper(markup), 40).Words();
    return 0;
}
